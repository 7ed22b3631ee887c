"North Dakota - State Facts",20,4
\What is the capital of North Dakota?\
Bismarck
Pierre
Lincoln
Topeka
\Bismarck is the capital of which state?\
North Dakota
South Dakota
Nebraska
Kansas
\In which region of the country is North Dakota?\
Midwest
Mountain
Great Lakes
Southwest
\In what year did North Dakota become a state?\
1889
1893
1883
1891
\On what date did North Dakota become a state?\
November 2, 1889
June 2, 1889
December 2, 1889
October 2, 1889
\What is North Dakota's place in the order of admission?\
39th
42nd
40th
37th
\Which state was admitted to the Union just before North Dakota?\
Colorado
Nebraska
South Dakota
Nevada
\Where did North Dakota rank among the states in population in 1986?\
46th
49th
45th
41st
\How many people lived in North Dakota in 1986, in thousands?\
679
708
633
819
\Where does North Dakota rank among the states in area?\
17th
22nd
12th
15th
\What is the area of North Dakota in square miles, land and water?\
70,665
77,047
69,919
77,227
\Which nickname belongs to North Dakota?\
Peace Garden
Garden
Silver or Sagebrush
Sunflower
\Which state has the nickname "Peace Garden"?\
North Dakota
South Dakota
Nebraska
Kansas
\What is the state bird of North Dakota?\
Western Meadowlark
Robin
Common Loon
Roadrunner
\What is the state flower of North Dakota?\
Wild Prairie Rose
Purple Violet
Syringa
Scarlet Carnation
\What is the state tree of North Dakota?\
American Elm
White Oak
Single-leaf Pinon
Southern Pine
\What is the postal code of North Dakota?\
ND
NE
NV
NH
\Which state has the postal code ND?\
North Dakota
Nebraska
Nevada
New Hampshire
\Which of these belongs to the early history of North Dakota?\
LA Purch 1803
De Soto 1541
Champlain 1609
Popham Colony 1607
\Which of these belongs to the later history of North Dakota?\
Selkirk
Liberty Bell
Green Mountain Boys
Wheeling Conventions 1861
