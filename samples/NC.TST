"North Carolina - State Facts",20,4
\What is the capital of North Carolina?\
Raleigh
Richmond
Frankfort
Nashville
\Raleigh is the capital of which state?\
North Carolina
Virginia
Kentucky
Tennessee
\In which region of the country is North Carolina?\
Appalachian
Southeast
Mid-Atlantic
Great Lakes
\In what year did North Carolina become a state?\
1789
1785
1784
1792
\On what date did North Carolina become a state?\
November 21, 1789
December 21, 1789
October 21, 1789
July 21, 1789
\What is North Carolina's place in the order of admission?\
12th
8th
14th
10th
\Which state was admitted to the Union just before North Carolina?\
New York
Virginia
Rhode Island
New Hampshire
\Where did North Carolina rank among the states in population in 1986?\
10th
14th
11th
6th
\How many people lived in North Carolina in 1986, in thousands?\
6,331
6,104
7,620
5,832
\Where does North Carolina rank among the states in area?\
28th
24th
27th
29th
\What is the area of North Carolina in square miles, land and water?\
52,586
51,609
53,104
49,576
\Which nickname belongs to North Carolina?\
Tar Heel or Old North
Palmetto
Peach
Hawkeye
\Which state has the nickname "Tar Heel"?\
North Carolina
Virginia
Kentucky
Tennessee
\What is the state bird of North Carolina?\
Cardinal
Mockingbird
Eastern Goldfinch
Purple Finch
\What is the state flower of North Carolina?\
Dogwood
Pasqueflower
Magnolia
Wood Violet
\What is the state tree of North Carolina?\
Pine
Tulip Poplar
Dogwood
White Birch
\What is the postal code of North Carolina?\
NC
NE
NV
NH
\Which state has the postal code NC?\
North Carolina
Nebraska
Nevada
New Hampshire
\Which of these belongs to the early history of North Carolina?\
Roanoke-Lost Colony 1587
Pike 1806
Indian Territory 1830s
New Sweden 1643
\Which of these belongs to the later history of North Carolina?\
Guilford Courthouse 1781
Tippecanoe 1811
Annexed 1898
Ft. William and Mary 1774
