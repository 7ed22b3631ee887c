"Rhode Island - State Facts",20,4
\What is the capital of Rhode Island?\
Providence
Montpelier
Concord
Boston
\Providence is the capital of which state?\
Rhode Island
Vermont
New Hampshire
Massachusetts
\In which region of the country is Rhode Island?\
New England
Mid-Atlantic
Appalachian
Southeast
\In what year did Rhode Island become a state?\
1790
1795
1789
1786
\On what date did Rhode Island become a state?\
May 29, 1790
March 28, 1790
February 28, 1790
October 28, 1790
\What is Rhode Island's place in the order of admission?\
13th
17th
10th
9th
\Which state was admitted to the Union just before Rhode Island?\
North Carolina
New York
Vermont
Virginia
\Where did Rhode Island rank among the states in population in 1986?\
42nd
39th
47th
37th
\How many people lived in Rhode Island in 1986, in thousands?\
975
1,027
963
1,003
\Where does Rhode Island rank among the states in area?\
50th
46th
45th
47th
\What is the area of Rhode Island in square miles, land and water?\
1,214
2,057
5,009
6,450
\Which nickname belongs to Rhode Island?\
Ocean or Little Rhody
Keystone
Treasure or Big Sky
Hoosier
\Which state has the nickname "Ocean"?\
Rhode Island
Vermont
New Hampshire
Massachusetts
\What is the state bird of Rhode Island?\
Rhode Island Red
Mt. Bluebird
Robin
Cactus Wren
\What is the state flower of Rhode Island?\
Violet
Indian Paintbrush
Mt.Laurel
Orange Blossom
\What is the state tree of Rhode Island?\
Red Maple
White Pine
California Redwood
Single-leaf Pinon
\What is the postal code of Rhode Island?\
RI
HI
MI
WI
\Which state has the postal code RI?\
Rhode Island
Hawaii
Michigan
Wisconsin
\Which of these belongs to the early history of Rhode Island?\
Roger Williams-Providence 1636
La Salle 1682
Pike 1806
New Netherland 1620s
\Which of these belongs to the later history of Rhode Island?\
Gaspee burned 1772
Cherokee Trail of Tears 1838
Black Hawk Purchase 1832
Perry-Lake Erie 1813
