"South Dakota - State Facts",20,4
\What is the capital of South Dakota?\
Pierre
Bismarck
Lincoln
Topeka
\Pierre is the capital of which state?\
South Dakota
North Dakota
Nebraska
Kansas
\In which region of the country is South Dakota?\
Midwest
Mountain
Great Lakes
Southwest
\In what year did South Dakota become a state?\
1889
1894
1892
1888
\On what date did South Dakota become a state?\
November 2, 1889
December 2, 1889
September 2, 1889
June 2, 1889
\What is South Dakota's place in the order of admission?\
40th
38th
42nd
37th
\Which state was admitted to the Union just before South Dakota?\
North Dakota
Colorado
Montana
Nebraska
\Where did South Dakota rank among the states in population in 1986?\
45th
46th
43rd
44th
\How many people lived in South Dakota in 1986, in thousands?\
708
679
819
963
\Where does South Dakota rank among the states in area?\
16th
20th
18th
15th
\What is the area of South Dakota in square miles, land and water?\
77,047
70,665
77,227
82,264
\Which nickname belongs to South Dakota?\
Coyote or Sunshine
Sunflower
Beaver
Garden
\Which state has the nickname "Coyote"?\
South Dakota
North Dakota
Nebraska
Kansas
\What is the state bird of South Dakota?\
Ring-necked Pheasant
Lark Bunting
Cardinal
Mountain Bluebird
\What is the state flower of South Dakota?\
Pasqueflower
Indian Paintbrush
Magnolia
Coast Rhododendron
\What is the state tree of South Dakota?\
Black Hills Spruce
Pecan
Western Hemlock
Pine
\What is the postal code of South Dakota?\
SD
SC
ID
MD
\Which state has the postal code SD?\
South Dakota
South Carolina
Idaho
Maryland
\Which of these belongs to the early history of South Dakota?\
Verendrye plate 1743
Coronado 1540
Las Vegas
Roger Williams-Providence 1636
\Which of these belongs to the later history of South Dakota?\
Black Hills gold 1874
Golden Spike-Promontory 1869
Vicksburg 1863
Yorktown 1781
