"Indiana - State Facts",20,4
\What is the capital of Indiana?\
Indianapolis
Columbus
Springfield
Lansing
\Indianapolis is the capital of which state?\
Indiana
Ohio
Illinois
Michigan
\In which region of the country is Indiana?\
Great Lakes
Midwest
Southeast
Mountain
\In what year did Indiana become a state?\
1816
1821
1812
1811
\On what date did Indiana become a state?\
December 11, 1816
October 11, 1816
November 11, 1816
July 11, 1816
\What is Indiana's place in the order of admission?\
19th
16th
22nd
21st
\Which state was admitted to the Union just before Indiana?\
Louisiana
Ohio
Mississippi
Tennessee
\Where did Indiana rank among the states in population in 1986?\
14th
12th
16th
17th
\How many people lived in Indiana in 1986, in thousands?\
5,504
5,066
5,787
4,803
\Where does Indiana rank among the states in area?\
38th
40th
39th
36th
\What is the area of Indiana in square miles, land and water?\
36,291
40,395
33,215
40,817
\Which nickname belongs to Indiana?\
Hoosier
Coyote or Sunshine
Wolverine or Great Lakes
Equality
\Which state has the nickname "Hoosier"?\
Indiana
Ohio
Illinois
Michigan
\What is the state bird of Indiana?\
Cardinal
Cactus Wren
Mountain Bluebird
Mockingbird
\What is the state flower of Indiana?\
Peony
Bitterroot
Dogwood
Purple Lilac
\What is the state tree of Indiana?\
Tulip Tree
American Elm
Red Maple
Kukui or Candlenut
\What is the postal code of Indiana?\
IN
ID
IL
IA
\Which state has the postal code IN?\
Indiana
Idaho
Illinois
Iowa
\Which of these belongs to the early history of Indiana?\
Vincennes 1732
Pilgrims-Plymouth 1620
Cabrillo 1542
Ste. Genevieve 1735
\Which of these belongs to the later history of Indiana?\
Tippecanoe 1811
Ft. McHenry-Star Spangled Banner 1814
Bleeding Kansas
Cowpens
