"Delaware - State Facts",20,4
\What is the capital of Delaware?\
Dover
Harrisburg
Trenton
Annapolis
\Dover is the capital of which state?\
Delaware
Pennsylvania
New Jersey
Maryland
\In which region of the country is Delaware?\
Mid-Atlantic
Appalachian
New England
Southeast
\In what year did Delaware become a state?\
1787
1782
1789
1788
\On what date did Delaware become a state?\
December 7, 1787
October 7, 1787
September 7, 1787
August 7, 1787
\What is Delaware's place in the order of admission?\
1st
2nd
4th
3rd
\Which state was admitted to the Union just after Delaware?\
Pennsylvania
New Jersey
Georgia
Connecticut
\Where did Delaware rank among the states in population in 1986?\
47th
43rd
50th
46th
\How many people lived in Delaware in 1986, in thousands?\
633
541
679
708
\Where does Delaware rank among the states in area?\
49th
45th
46th
48th
\What is the area of Delaware in square miles, land and water?\
2,057
5,009
1,214
6,450
\Which nickname belongs to Delaware?\
First State or Diamond
Golden
Yellowhammer or Heart of Dixie
Sunflower
\Which state has the nickname "First State"?\
Delaware
Pennsylvania
New Jersey
Maryland
\What is the state bird of Delaware?\
Blue Hen
Yellowhammer
Cactus Wren
California Valley Quail
\What is the state flower of Delaware?\
Peach Blossom
Peony
Red Clover
Purple Violet
\What is the state tree of Delaware?\
American Holly
Magnolia
Buckeye
Flowering Dogwood
\What is the postal code of Delaware?\
DE
ME
NE
AL
\Which state has the postal code DE?\
Delaware
Maine
Nebraska
Alabama
\Which of these belongs to the early history of Delaware?\
Zwaanendael-1631
Coronado 1541
Orofino gold 1860
Ft. Laramie 1834
\Which of these belongs to the later history of Delaware?\
Cooch's Bridge-1777
Boonesborough
Comstock Lode
Lincoln-Douglas debates 1858
