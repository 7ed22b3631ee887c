"South Carolina - State Facts",20,4
\What is the capital of South Carolina?\
Columbia
Atlanta
Baton Rouge
Jackson
\Columbia is the capital of which state?\
South Carolina
Georgia
Louisiana
Mississippi
\In which region of the country is South Carolina?\
Southeast
Great Lakes
Appalachian
Midwest
\In what year did South Carolina become a state?\
1788
1790
1793
1794
\On what date did South Carolina become a state?\
May 23, 1788
June 23, 1788
February 23, 1788
September 23, 1788
\What is South Carolina's place in the order of admission?\
8th
5th
9th
11th
\Which state was admitted to the Union just before South Carolina?\
Maryland
Massachusetts
New Hampshire
Connecticut
\Where did South Carolina rank among the states in population in 1986?\
24th
28th
26th
23rd
\How many people lived in South Carolina in 1986, in thousands?\
3,378
3,728
3,305
4,053
\Where does South Carolina rank among the states in area?\
40th
41st
44th
35th
\What is the area of South Carolina in square miles, land and water?\
31,055
33,215
24,181
10,577
\Which nickname belongs to South Carolina?\
Palmetto
Cornhusker
Sunshine
Golden
\Which state has the nickname "Palmetto"?\
South Carolina
Georgia
Louisiana
Mississippi
\What is the state bird of South Carolina?\
Carolina Wren
Cardinal
Yellowhammer
Ring-necked Pheasant
\What is the state flower of South Carolina?\
Yellow Jessamine
Rose
Yucca
Dogwood
\What is the state tree of South Carolina?\
Palmetto
Red Oak
Pecan
Sugar Maple
\What is the postal code of South Carolina?\
SC
SD
NC
AL
\Which state has the postal code SC?\
South Carolina
South Dakota
North Carolina
Alabama
\Which of these belongs to the early history of South Carolina?\
Charles Town 1670
Roanoke-Lost Colony 1587
Harrodsburg 1774
Dubuque 1788
\Which of these belongs to the later history of South Carolina?\
Cowpens
Yorktown 1781
Tippecanoe 1811
Bleeding Kansas
