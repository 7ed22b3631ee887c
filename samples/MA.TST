"Massachusetts - State Facts",20,4
\What is the capital of Massachusetts?\
Boston
Hartford
Concord
Providence
\Boston is the capital of which state?\
Massachusetts
Connecticut
New Hampshire
Rhode Island
\In which region of the country is Massachusetts?\
New England
Mid-Atlantic
Appalachian
Southeast
\In what year did Massachusetts become a state?\
1788
1784
1791
1783
\On what date did Massachusetts become a state?\
February 6, 1788
June 6, 1788
March 6, 1788
May 6, 1788
\What is Massachusetts's place in the order of admission?\
6th
4th
3rd
5th
\Which state was admitted to the Union just before Massachusetts?\
Connecticut
Georgia
Maryland
New Jersey
\Where did Massachusetts rank among the states in population in 1986?\
12th
8th
13th
14th
\How many people lived in Massachusetts in 1986, in thousands?\
5,832
6,104
5,787
6,331
\Where does Massachusetts rank among the states in area?\
45th
44th
40th
46th
\What is the area of Massachusetts in square miles, land and water?\
8,257
9,304
7,836
9,609
\Which nickname belongs to Massachusetts?\
Bay or Old Colony
Sooner
Treasure or Big Sky
Badger
\Which state has the nickname "Bay"?\
Massachusetts
Connecticut
New Hampshire
Rhode Island
\What is the state bird of Massachusetts?\
Chickadee
Mt. Bluebird
Ruffed Grouse
Mockingbird
\What is the state flower of Massachusetts?\
Mayflower
Orange Blossom
Yucca
Purple Lilac
\What is the state tree of Massachusetts?\
American Elm
Palmetto
Bald Cypress
Sugar Maple
\What is the postal code of Massachusetts?\
MA
ME
MD
MI
\Which state has the postal code MA?\
Massachusetts
Maine
Maryland
Michigan
\Which of these belongs to the early history of Massachusetts?\
Pilgrims-Plymouth 1620
New Sweden 1643
Coronado 1541
Indian Territory 1830s
\Which of these belongs to the later history of Massachusetts?\
Boston Tea Party 1773
Cherokee Trail of Tears 1838
Selkirk
Crater Lake
