"Maryland - State Facts",20,4
\What is the capital of Maryland?\
Annapolis
Trenton
Albany
Harrisburg
\Annapolis is the capital of which state?\
Maryland
New Jersey
New York
Pennsylvania
\In which region of the country is Maryland?\
Mid-Atlantic
Appalachian
New England
Southeast
\In what year did Maryland become a state?\
1788
1783
1784
1793
\On what date did Maryland become a state?\
April 28, 1788
January 28, 1788
August 28, 1788
February 28, 1788
\What is Maryland's place in the order of admission?\
7th
11th
3rd
9th
\Which state was admitted to the Union just before Maryland?\
Massachusetts
Connecticut
South Carolina
Georgia
\Where did Maryland rank among the states in population in 1986?\
19th
21st
20th
16th
\How many people lived in Maryland in 1986, in thousands?\
4,463
4,501
4,785
4,214
\Where does Maryland rank among the states in area?\
42nd
45th
37th
44th
\What is the area of Maryland in square miles, land and water?\
10,577
9,609
24,181
31,055
\Which nickname belongs to Maryland?\
Old Line or Free
Land of Opportunity
Beaver
Coyote or Sunshine
\Which state has the nickname "Old Line"?\
Maryland
New Jersey
New York
Pennsylvania
\What is the state bird of Maryland?\
Baltimore Oriole
Cardinal
Robin
Mt. Bluebird
\What is the state flower of Maryland?\
Black-eyed Susan
Apple Blossom
Rhododendron
Wild Prairie Rose
\What is the state tree of Maryland?\
White Oak
Southern Pine
American Elm
Tulip Poplar
\What is the postal code of Maryland?\
MD
ME
MA
MI
\Which state has the postal code MD?\
Maryland
Maine
Massachusetts
Michigan
\Which of these belongs to the early history of Maryland?\
Lord Baltimore Charter 1632
Dutch 1614
Ponce de Leon 1513
Escalante 1776
\Which of these belongs to the later history of Maryland?\
Ft. McHenry-Star Spangled Banner 1814
Comstock Lode
Perry-Lake Erie 1813
Mexican War 1846
