"Nebraska - State Facts",20,4
\What is the capital of Nebraska?\
Lincoln
Bismarck
Topeka
Pierre
\Lincoln is the capital of which state?\
Nebraska
North Dakota
Kansas
South Dakota
\In which region of the country is Nebraska?\
Midwest
Mountain
Great Lakes
Southwest
\In what year did Nebraska become a state?\
1867
1862
1869
1864
\On what date did Nebraska become a state?\
March 1, 1867
January 1, 1867
June 1, 1867
August 1, 1867
\What is Nebraska's place in the order of admission?\
37th
36th
38th
41st
\Which state was admitted to the Union just before Nebraska?\
Nevada
West Virginia
Colorado
Kansas
\Where did Nebraska rank among the states in population in 1986?\
36th
31st
32nd
34th
\How many people lived in Nebraska in 1986, in thousands?\
1,598
1,665
1,479
1,919
\Where does Nebraska rank among the states in area?\
15th
12th
11th
14th
\What is the area of Nebraska in square miles, land and water?\
77,227
82,264
77,047
70,665
\Which nickname belongs to Nebraska?\
Cornhusker
Pelican
Old Dominion
Aloha
\Which state has the nickname "Cornhusker"?\
Nebraska
North Dakota
Kansas
South Dakota
\What is the state bird of Nebraska?\
Western Meadowlark
Robin
Chickadee
Cardinal
\What is the state flower of Nebraska?\
Goldenrod
Rose
Pasqueflower
Mistletoe
\What is the state tree of Nebraska?\
Cottonwood
Dogwood
Bald Cypress
Redbud
\What is the postal code of Nebraska?\
NE
NV
NH
NJ
\Which state has the postal code NE?\
Nebraska
Nevada
New Hampshire
New Jersey
\Which of these belongs to the early history of Nebraska?\
Lewis & Clark 1804
Harpers Ferry raid 1859
Pilgrims-Plymouth 1620
Dutch 1614
\Which of these belongs to the later history of Nebraska?\
Oregon & Mormon Trails
Boonesborough
Hot Springs
Toledo War 1835
