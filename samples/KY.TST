"Kentucky - State Facts",20,4
\What is the capital of Kentucky?\
Frankfort
Nashville
Raleigh
Richmond
\Frankfort is the capital of which state?\
Kentucky
Tennessee
North Carolina
Virginia
\In which region of the country is Kentucky?\
Appalachian
Southeast
Mid-Atlantic
Great Lakes
\In what year did Kentucky become a state?\
1792
1797
1796
1794
\On what date did Kentucky become a state?\
June 1, 1792
September 1, 1792
January 1, 1792
August 1, 1792
\What is Kentucky's place in the order of admission?\
15th
11th
12th
16th
\Which state was admitted to the Union just before Kentucky?\
Vermont
Rhode Island
Tennessee
North Carolina
\Where did Kentucky rank among the states in population in 1986?\
23rd
22nd
24th
28th
\How many people lived in Kentucky in 1986, in thousands?\
3,728
3,378
4,053
4,214
\Where does Kentucky rank among the states in area?\
37th
32nd
38th
36th
\What is the area of Kentucky in square miles, land and water?\
40,395
40,817
36,291
41,222
\Which nickname belongs to Kentucky?\
Bluegrass
Equality
Bay or Old Colony
Keystone
\Which state has the nickname "Bluegrass"?\
Kentucky
Tennessee
North Carolina
Virginia
\What is the state bird of Kentucky?\
Cardinal
Sea Gull
Ruffed Grouse
Ring-necked Pheasant
\What is the state flower of Kentucky?\
Goldenrod
White Pine Cone and Tassel
Rocky Mountain Columbine
Magnolia
\What is the state tree of Kentucky?\
Kentucky Coffeetree
Buckeye
White Oak
White Pine
\What is the postal code of Kentucky?\
KY
KS
NY
WY
\Which state has the postal code KY?\
Kentucky
Kansas
New York
Wyoming
\Which of these belongs to the early history of Kentucky?\
Harrodsburg 1774
French-Biloxi 1699
Escalante 1776
Vincennes 1732
\Which of these belongs to the later history of Kentucky?\
Boonesborough
Horseshoe Bend 1814
Little Bighorn 1876
Green Mountain Boys
