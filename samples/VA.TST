"Virginia - State Facts",20,4
\What is the capital of Virginia?\
Richmond
Raleigh
Frankfort
Nashville
\Richmond is the capital of which state?\
Virginia
North Carolina
Kentucky
Tennessee
\In which region of the country is Virginia?\
Appalachian
Southeast
Mid-Atlantic
Great Lakes
\In what year did Virginia become a state?\
1788
1786
1792
1784
\On what date did Virginia become a state?\
June 25, 1788
January 25, 1788
July 25, 1788
November 25, 1788
\What is Virginia's place in the order of admission?\
10th
14th
7th
12th
\Which state was admitted to the Union just before Virginia?\
New Hampshire
South Carolina
New York
Maryland
\Where did Virginia rank among the states in population in 1986?\
13th
11th
12th
17th
\How many people lived in Virginia in 1986, in thousands?\
5,787
5,832
5,504
6,104
\Where does Virginia rank among the states in area?\
36th
38th
40th
37th
\What is the area of Virginia in square miles, land and water?\
40,817
40,395
41,222
42,244
\Which nickname belongs to Virginia?\
Old Dominion
Golden
Evergreen
Tar Heel or Old North
\Which state has the nickname "Old Dominion"?\
Virginia
North Carolina
Kentucky
Tennessee
\What is the state bird of Virginia?\
Cardinal
Carolina Wren
Scissor-tailed Flycatcher
Lark Bunting
\What is the state flower of Virginia?\
Dogwood
Wild Rose
Scarlet Carnation
Iris
\What is the state tree of Virginia?\
Dogwood
Live Oak
Sugar Maple
Cottonwood
\What is the postal code of Virginia?\
VA
VT
CA
GA
\Which state has the postal code VA?\
Virginia
Vermont
California
Georgia
\Which of these belongs to the early history of Virginia?\
Jamestown 1607
Las Vegas
Orofino gold 1860
Hennepin 1680
\Which of these belongs to the later history of Virginia?\
Yorktown 1781
Cowpens
Yellowstone first National Park 1872
Cherokee Trail of Tears 1838
