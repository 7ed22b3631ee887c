"New York - State Facts",20,4
\What is the capital of New York?\
Albany
Annapolis
Trenton
Harrisburg
\Albany is the capital of which state?\
New York
Maryland
New Jersey
Pennsylvania
\In which region of the country is New York?\
Mid-Atlantic
Appalachian
New England
Southeast
\In what year did New York become a state?\
1788
1792
1791
1790
\On what date did New York become a state?\
July 26, 1788
February 26, 1788
September 26, 1788
March 26, 1788
\What is New York's place in the order of admission?\
11th
12th
9th
10th
\Which state was admitted to the Union just before New York?\
Virginia
New Hampshire
North Carolina
South Carolina
\Where did New York rank among the states in population in 1986?\
2nd
7th
6th
3rd
\How many people lived in New York in 1986, in thousands?\
17,772
16,682
26,981
11,889
\Where does New York rank among the states in area?\
30th
27th
34th
26th
\What is the area of New York in square miles, land and water?\
49,576
48,523
51,609
52,586
\Which nickname belongs to New York?\
Empire
Green Mountain
Aloha
Old Line or Free
\Which state has the nickname "Empire"?\
New York
Maryland
New Jersey
Pennsylvania
\What is the state bird of New York?\
Bluebird
Cactus Wren
Eastern Goldfinch
Ruffed Grouse
\What is the state flower of New York?\
Rose
Oregon Grape
Purple Violet
Pasqueflower
\What is the state tree of New York?\
Sugar Maple
Palo Verde
Pinon
Palmetto
\What is the postal code of New York?\
NY
NE
NV
NH
\Which state has the postal code NY?\
New York
Nebraska
Nevada
New Hampshire
\Which of these belongs to the early history of New York?\
Hudson 1609
Oraibi oldest community 1100s
Bannack gold 1862
Pike 1806
\Which of these belongs to the later history of New York?\
Erie Canal 1825
Perry-Lake Erie 1813
Gaspee burned 1772
Seminole Wars
