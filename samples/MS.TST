"Mississippi - State Facts",20,4
\What is the capital of Mississippi?\
Jackson
Baton Rouge
Montgomery
Little Rock
\Jackson is the capital of which state?\
Mississippi
Louisiana
Alabama
Arkansas
\In which region of the country is Mississippi?\
Southeast
Great Lakes
Appalachian
Midwest
\In what year did Mississippi become a state?\
1817
1819
1812
1818
\On what date did Mississippi become a state?\
December 10, 1817
August 10, 1817
October 10, 1817
July 10, 1817
\What is Mississippi's place in the order of admission?\
20th
17th
23rd
19th
\Which state was admitted to the Union just before Mississippi?\
Indiana
Louisiana
Illinois
Ohio
\Where did Mississippi rank among the states in population in 1986?\
31st
29th
30th
32nd
\How many people lived in Mississippi in 1986, in thousands?\
2,625
2,698
2,461
2,372
\Where does Mississippi rank among the states in area?\
32nd
37th
34th
29th
\What is the area of Mississippi in square miles, land and water?\
47,716
48,523
45,333
42,244
\Which nickname belongs to Mississippi?\
Magnolia
Show Me
Tar Heel or Old North
Ocean or Little Rhody
\Which state has the nickname "Magnolia"?\
Mississippi
Louisiana
Alabama
Arkansas
\What is the state bird of Mississippi?\
Mockingbird
Western Meadowlark
Roadrunner
Sea Gull
\What is the state flower of Mississippi?\
Magnolia
Rose
Bitterroot
Showy Lady Slipper
\What is the state tree of Mississippi?\
Magnolia
American Elm
Sugar Maple
Flowering Dogwood
\What is the postal code of Mississippi?\
MS
ME
MD
MA
\Which state has the postal code MS?\
Mississippi
Maine
Maryland
Massachusetts
\Which of these belongs to the early history of Mississippi?\
French-Biloxi 1699
New Sweden 1643
Roger Williams-Providence 1636
Ft. Laramie 1834
\Which of these belongs to the later history of Mississippi?\
Vicksburg 1863
Comstock Lode
Yorktown 1781
Golden Spike-Promontory 1869
