"New Jersey - State Facts",20,4
\What is the capital of New Jersey?\
Trenton
Harrisburg
Dover
Annapolis
\Trenton is the capital of which state?\
New Jersey
Pennsylvania
Delaware
Maryland
\In which region of the country is New Jersey?\
Mid-Atlantic
Appalachian
New England
Southeast
\In what year did New Jersey become a state?\
1787
1789
1790
1781
\On what date did New Jersey become a state?\
December 18, 1787
September 18, 1787
October 18, 1787
August 18, 1787
\What is New Jersey's place in the order of admission?\
3rd
5th
4th
2nd
\Which state was admitted to the Union just before New Jersey?\
Pennsylvania
Delaware
Georgia
Connecticut
\Where did New Jersey rank among the states in population in 1986?\
9th
7th
5th
10th
\How many people lived in New Jersey in 1986, in thousands?\
7,620
6,331
9,145
6,104
\Where does New Jersey rank among the states in area?\
46th
43rd
48th
41st
\What is the area of New Jersey in square miles, land and water?\
7,836
8,257
6,450
5,009
\Which nickname belongs to New Jersey?\
Garden
Peace Garden
Sooner
Mountain
\Which state has the nickname "Garden"?\
New Jersey
Pennsylvania
Delaware
Maryland
\What is the state bird of New Jersey?\
Eastern Goldfinch
Baltimore Oriole
Cardinal
Western Meadowlark
\What is the state flower of New Jersey?\
Purple Violet
Cherokee Rose
Indian Paintbrush
Sego Lily
\What is the state tree of New Jersey?\
Red Oak
Western Hemlock
Palmetto
Bald Cypress
\What is the postal code of New Jersey?\
NJ
NE
NV
NH
\Which state has the postal code NJ?\
New Jersey
Nebraska
Nevada
New Hampshire
\Which of these belongs to the early history of New Jersey?\
New Netherland 1620s
Charles Town 1670
Kaskaskia
De Soto 1541
\Which of these belongs to the later history of New Jersey?\
Trenton 1776
Wheeling Conventions 1861
Green Mountain Boys
Cowpens
