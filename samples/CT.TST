"Connecticut - State Facts",20,4
\What is the capital of Connecticut?\
Hartford
Boston
Concord
Providence
\Hartford is the capital of which state?\
Connecticut
Massachusetts
New Hampshire
Rhode Island
\In which region of the country is Connecticut?\
New England
Mid-Atlantic
Appalachian
Southeast
\In what year did Connecticut become a state?\
1788
1785
1790
1783
\On what date did Connecticut become a state?\
January 9, 1788
April 9, 1788
March 9, 1788
May 9, 1788
\What is Connecticut's place in the order of admission?\
5th
3rd
7th
9th
\Which state was admitted to the Union just before Connecticut?\
Georgia
New Jersey
Massachusetts
Pennsylvania
\Where did Connecticut rank among the states in population in 1986?\
28th
31st
24th
27th
\How many people lived in Connecticut in 1986, in thousands?\
3,189
2,851
3,317
2,698
\Where does Connecticut rank among the states in area?\
48th
43rd
50th
46th
\What is the area of Connecticut in square miles, land and water?\
5,009
2,057
6,450
1,214
\Which nickname belongs to Connecticut?\
Constitution or Nutmeg
Coyote or Sunshine
Palmetto
Cornhusker
\Which state has the nickname "Constitution"?\
Connecticut
Massachusetts
New Hampshire
Rhode Island
\What is the state bird of Connecticut?\
Robin
Willow Goldfinch
Cardinal
Hermit Thrush
\What is the state flower of Connecticut?\
Mt.Laurel
Wild Prairie Rose
Camellia
Saguaro blossom
\What is the state tree of Connecticut?\
White Oak
Cottonwood
Black Hills Spruce
Sugar Maple
\What is the postal code of Connecticut?\
CT
CA
CO
MT
\Which state has the postal code CT?\
Connecticut
California
Colorado
Montana
\Which of these belongs to the early history of Connecticut?\
Dutch 1614
Coronado 1541
Polynesians
Dubuque 1788
\Which of these belongs to the later history of Connecticut?\
Charter Oak 1687
Vicksburg 1863
Yorktown 1781
Bonanza silver strike 1876
