"Alabama - State Facts",20,4
\What is the capital of Alabama?\
Montgomery
Jackson
Little Rock
Baton Rouge
\Montgomery is the capital of which state?\
Alabama
Mississippi
Arkansas
Louisiana
\In which region of the country is Alabama?\
Southeast
Great Lakes
Appalachian
Midwest
\In what year did Alabama become a state?\
1819
1813
1814
1825
\On what date did Alabama become a state?\
December 14, 1819
October 14, 1819
November 14, 1819
August 14, 1819
\What is Alabama's place in the order of admission?\
22nd
20th
25th
21st
\Which state was admitted to the Union just before Alabama?\
Illinois
Mississippi
Maine
Indiana
\Where did Alabama rank among the states in population in 1986?\
22nd
23rd
24th
20th
\How many people lived in Alabama in 1986, in thousands?\
4,053
3,728
4,214
3,378
\Where does Alabama rank among the states in area?\
29th
32nd
33rd
28th
\What is the area of Alabama in square miles, land and water?\
51,609
52,586
49,576
53,104
\Which nickname belongs to Alabama?\
Yellowhammer or Heart of Dixie
Keystone
Wolverine or Great Lakes
Gem
\Which state has the nickname "Yellowhammer"?\
Alabama
Mississippi
Arkansas
Louisiana
\What is the state bird of Alabama?\
Yellowhammer
Mockingbird
Robin
Rhode Island Red
\What is the state flower of Alabama?\
Camellia
Magnolia
Sego Lily
Dogwood
\What is the state tree of Alabama?\
Southern Pine
California Redwood
Sitka Spruce
Pecan
\What is the postal code of Alabama?\
AL
AK
AZ
AR
\Which state has the postal code AL?\
Alabama
Alaska
Arizona
Arkansas
\Which of these belongs to the early history of Alabama?\
Mobile 1702
Polynesians
New Sweden 1643
Jamestown 1607
\Which of these belongs to the later history of Alabama?\
Horseshoe Bend 1814
Bleeding Kansas
Selkirk
Ft. McHenry-Star Spangled Banner 1814
