"Kansas - State Facts",20,4
\What is the capital of Kansas?\
Topeka
St.Paul
Lincoln
Des Moines
\Topeka is the capital of which state?\
Kansas
Minnesota
Nebraska
Iowa
\In which region of the country is Kansas?\
Midwest
Mountain
Great Lakes
Southwest
\In what year did Kansas become a state?\
1861
1855
1866
1859
\On what date did Kansas become a state?\
January 29, 1861
May 28, 1861
June 28, 1861
February 28, 1861
\What is Kansas's place in the order of admission?\
34th
33rd
35th
30th
\Which state was admitted to the Union just before Kansas?\
Oregon
Minnesota
West Virginia
California
\Where did Kansas rank among the states in population in 1986?\
32nd
35th
30th
37th
\How many people lived in Kansas in 1986, in thousands?\
2,461
2,372
2,625
2,698
\Where does Kansas rank among the states in area?\
14th
11th
9th
18th
\What is the area of Kansas in square miles, land and water?\
82,264
77,227
83,557
84,068
\Which nickname belongs to Kansas?\
Sunflower
Magnolia
First State or Diamond
Hawkeye
\Which state has the nickname "Sunflower"?\
Kansas
Minnesota
Nebraska
Iowa
\What is the state bird of Kansas?\
Western Meadowlark
Eastern Goldfinch
Purple Finch
Bluebird
\What is the state flower of Kansas?\
Sunflower
Yellow Jessamine
Pasqueflower
Purple Violet
\What is the state tree of Kansas?\
Cottonwood
White Oak
Single-leaf Pinon
Pine
\What is the postal code of Kansas?\
KS
KY
MS
AL
\Which state has the postal code KS?\
Kansas
Kentucky
Mississippi
Alabama
\Which of these belongs to the early history of Kansas?\
Coronado 1541
Cabrillo 1542
Charles Town 1670
Marietta 1788
\Which of these belongs to the later history of Kansas?\
Bleeding Kansas
Yellowstone first National Park 1872
Horseshoe Bend 1814
Pike's Peak gold rush 1858
