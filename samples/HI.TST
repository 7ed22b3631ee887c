"Hawaii - State Facts",20,4
\What is the capital of Hawaii?\
Honolulu
Juneau
Olympia
Salem
\Honolulu is the capital of which state?\
Hawaii
Alaska
Washington
Oregon
\In which region of the country is Hawaii?\
Pacific
Southwest
Mountain
Midwest
\In what year did Hawaii become a state?\
1959
1963
1956
1954
\On what date did Hawaii become a state?\
August 21, 1959
December 21, 1959
May 21, 1959
September 21, 1959
\What is Hawaii's place in the order of admission?\
50th
49th
47th
46th
\Which state was admitted to the Union just before Hawaii?\
Alaska
Arizona
New Mexico
Oklahoma
\Where did Hawaii rank among the states in population in 1986?\
39th
44th
35th
42nd
\How many people lived in Hawaii in 1986, in thousands?\
1,062
1,174
1,479
1,003
\Where does Hawaii rank among the states in area?\
47th
48th
42nd
45th
\What is the area of Hawaii in square miles, land and water?\
6,450
5,009
7,836
8,257
\Which nickname belongs to Hawaii?\
Aloha
Wolverine or Great Lakes
Peace Garden
Equality
\Which state has the nickname "Aloha"?\
Hawaii
Alaska
Washington
Oregon
\What is the state bird of Hawaii?\
Hawaiian Goose
Robin
Common Loon
Western Meadowlark
\What is the state flower of Hawaii?\
Hibiscus
Hawthorn
Apple Blossom
White Pine Cone and Tassel
\What is the state tree of Hawaii?\
Kukui or Candlenut
Colorado Blue Spruce
Hemlock
American Holly
\What is the postal code of Hawaii?\
HI
MI
RI
WI
\Which state has the postal code HI?\
Hawaii
Michigan
Rhode Island
Wisconsin
\Which of these belongs to the early history of Hawaii?\
Polynesians
De Soto 1541
Harpers Ferry raid 1859
Zwaanendael-1631
\Which of these belongs to the later history of Hawaii?\
Annexed 1898
Lincoln-Douglas debates 1858
Trenton 1776
Cherokee Trail of Tears 1838
