"Ohio - State Facts",20,4
\What is the capital of Ohio?\
Columbus
Indianapolis
Springfield
Lansing
\Columbus is the capital of which state?\
Ohio
Indiana
Illinois
Michigan
\In which region of the country is Ohio?\
Great Lakes
Midwest
Southeast
Mountain
\In what year did Ohio become a state?\
1803
1809
1808
1800
\On what date did Ohio become a state?\
March 1, 1803
May 1, 1803
April 1, 1803
January 1, 1803
\What is Ohio's place in the order of admission?\
17th
16th
20th
18th
\Which state was admitted to the Union just before Ohio?\
Tennessee
Kentucky
Louisiana
Vermont
\Where did Ohio rank among the states in population in 1986?\
7th
8th
9th
5th
\How many people lived in Ohio in 1986, in thousands?\
10,752
11,553
9,145
11,675
\Where does Ohio rank among the states in area?\
35th
37th
30th
33rd
\What is the area of Ohio in square miles, land and water?\
41,222
42,244
40,817
40,395
\Which nickname belongs to Ohio?\
Buckeye
Green Mountain
Bay or Old Colony
First State or Diamond
\Which state has the nickname "Buckeye"?\
Ohio
Indiana
Illinois
Michigan
\What is the state bird of Ohio?\
Cardinal
Rhode Island Red
Cactus Wren
Sea Gull
\What is the state flower of Ohio?\
Scarlet Carnation
Oregon Grape
Wild Rose
Golden Poppy
\What is the state tree of Ohio?\
Buckeye
Black Hills Spruce
Southern Pine
Cottonwood
\What is the postal code of Ohio?\
OH
OK
OR
NH
\Which state has the postal code OH?\
Ohio
Oklahoma
Oregon
New Hampshire
\Which of these belongs to the early history of Ohio?\
Marietta 1788
Ft. Laramie 1834
New Sweden 1643
Roger Williams-Providence 1636
\Which of these belongs to the later history of Ohio?\
Perry-Lake Erie 1813
Horseshoe Bend 1814
Yellowstone first National Park 1872
Juneau gold 1880
