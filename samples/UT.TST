"Utah - State Facts",20,4
\What is the capital of Utah?\
Salt Lake City
Cheyenne
Boise
Helena
\Salt Lake City is the capital of which state?\
Utah
Wyoming
Idaho
Montana
\In which region of the country is Utah?\
Mountain
Southwest
Midwest
Pacific
\In what year did Utah become a state?\
1896
1900
1898
1902
\On what date did Utah become a state?\
January 4, 1896
February 4, 1896
April 4, 1896
March 4, 1896
\What is Utah's place in the order of admission?\
45th
42nd
43rd
48th
\Which state was admitted to the Union just before Utah?\
Wyoming
Idaho
Oklahoma
Washington
\Where did Utah rank among the states in population in 1986?\
35th
34th
30th
33rd
\How many people lived in Utah in 1986, in thousands?\
1,665
1,598
1,919
1,479
\Where does Utah rank among the states in area?\
11th
6th
9th
8th
\What is the area of Utah in square miles, land and water?\
84,916
96,981
84,068
97,914
\Which nickname belongs to Utah?\
Beehive
Sunflower
Aloha
Mountain
\Which state has the nickname "Beehive"?\
Utah
Wyoming
Idaho
Montana
\What is the state bird of Utah?\
Sea Gull
Common Loon
Western Meadowlark
Ruffed Grouse
\What is the state flower of Utah?\
Sego Lily
Mayflower
Purple Violet
Apple Blossom
\What is the state tree of Utah?\
Blue Spruce
Sugar Maple
Tulip Tree
California Redwood
\What is the postal code of Utah?\
UT
CT
MT
VT
\Which state has the postal code UT?\
Utah
Connecticut
Montana
Vermont
\Which of these belongs to the early history of Utah?\
Escalante 1776
Watauga Assoc. 1772
Portsmouth 1623
De Soto 1541
\Which of these belongs to the later history of Utah?\
Golden Spike-Promontory 1869
Crater Lake
Ft. McHenry-Star Spangled Banner 1814
Aroostook War 1839
