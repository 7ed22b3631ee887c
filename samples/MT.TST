"Montana - State Facts",20,4
\What is the capital of Montana?\
Helena
Boise
Denver
Cheyenne
\Helena is the capital of which state?\
Montana
Idaho
Colorado
Wyoming
\In which region of the country is Montana?\
Mountain
Southwest
Midwest
Pacific
\In what year did Montana become a state?\
1889
1893
1884
1895
\On what date did Montana become a state?\
November 8, 1889
October 8, 1889
July 8, 1889
September 8, 1889
\What is Montana's place in the order of admission?\
41st
39th
43rd
40th
\Which state was admitted to the Union just before Montana?\
South Dakota
North Dakota
Washington
Colorado
\Where did Montana rank among the states in population in 1986?\
44th
49th
41st
48th
\How many people lived in Montana in 1986, in thousands?\
819
963
708
679
\Where does Montana rank among the states in area?\
4th
6th
5th
3rd
\What is the area of Montana in square miles, land and water?\
147,138
121,666
158,693
113,909
\Which nickname belongs to Montana?\
Treasure or Big Sky
Keystone
Beehive
Palmetto
\Which state has the nickname "Treasure"?\
Montana
Idaho
Colorado
Wyoming
\What is the state bird of Montana?\
Western Meadowlark
Mountain Bluebird
Willow Goldfinch
Ring-necked Pheasant
\What is the state flower of Montana?\
Bitterroot
Orange Blossom
Mt.Laurel
Golden Poppy
\What is the state tree of Montana?\
Ponderosa Pine
Pecan
Cottonwood
Palo Verde
\What is the postal code of Montana?\
MT
ME
MD
MA
\Which state has the postal code MT?\
Montana
Maine
Maryland
Massachusetts
\Which of these belongs to the early history of Montana?\
Bannack gold 1862
New Netherland 1620s
Harrodsburg 1774
Kaskaskia
\Which of these belongs to the later history of Montana?\
Little Bighorn 1876
Ft. McHenry-Star Spangled Banner 1814
Bonanza silver strike 1876
Toledo War 1835
