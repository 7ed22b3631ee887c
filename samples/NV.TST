"Nevada - State Facts",20,4
\What is the capital of Nevada?\
Carson City
Denver
Helena
Boise
\Carson City is the capital of which state?\
Nevada
Colorado
Montana
Idaho
\In which region of the country is Nevada?\
Mountain
Southwest
Midwest
Pacific
\In what year did Nevada become a state?\
1864
1870
1869
1868
\On what date did Nevada become a state?\
October 31, 1864
June 28, 1864
May 28, 1864
September 28, 1864
\What is Nevada's place in the order of admission?\
36th
39th
40th
38th
\Which state was admitted to the Union just before Nevada?\
West Virginia
Kansas
Nebraska
Oregon
\Where did Nevada rank among the states in population in 1986?\
43rd
47th
48th
38th
\How many people lived in Nevada in 1986, in thousands?\
963
819
975
1,003
\Where does Nevada rank among the states in area?\
7th
10th
6th
12th
\What is the area of Nevada in square miles, land and water?\
110,540
104,247
113,909
97,914
\Which nickname belongs to Nevada?\
Silver or Sagebrush
Pelican
Mountain
Equality
\Which state has the nickname "Silver"?\
Nevada
Colorado
Montana
Idaho
\What is the state bird of Nevada?\
Mt. Bluebird
Ruffed Grouse
Blue Hen
Cardinal
\What is the state flower of Nevada?\
Sagebrush
Coast Rhododendron
Magnolia
Red Clover
\What is the state tree of Nevada?\
Single-leaf Pinon
Southern Pine
Sugar Maple
Palmetto
\What is the postal code of Nevada?\
NV
NE
NH
NJ
\Which state has the postal code NV?\
Nevada
Nebraska
New Hampshire
New Jersey
\Which of these belongs to the early history of Nevada?\
Las Vegas
Oglethorpe Charter 1732
Harrodsburg 1774
Hudson 1609
\Which of these belongs to the later history of Nevada?\
Comstock Lode
Gaspee burned 1772
Annexed 1898
Gadsden Purch 1853
