"Pennsylvania - State Facts",20,4
\What is the capital of Pennsylvania?\
Harrisburg
Dover
Trenton
Annapolis
\Harrisburg is the capital of which state?\
Pennsylvania
Delaware
New Jersey
Maryland
\In which region of the country is Pennsylvania?\
Mid-Atlantic
Appalachian
New England
Southeast
\In what year did Pennsylvania become a state?\
1787
1782
1789
1785
\On what date did Pennsylvania become a state?\
December 12, 1787
July 12, 1787
August 12, 1787
September 12, 1787
\What is Pennsylvania's place in the order of admission?\
2nd
4th
6th
1st
\Which state was admitted to the Union just before Pennsylvania?\
Delaware
New Jersey
Georgia
Connecticut
\Where did Pennsylvania rank among the states in population in 1986?\
4th
1st
9th
3rd
\How many people lived in Pennsylvania in 1986, in thousands?\
11,889
11,675
16,682
17,772
\Where does Pennsylvania rank among the states in area?\
33rd
29th
32nd
37th
\What is the area of Pennsylvania in square miles, land and water?\
45,333
42,244
47,716
41,222
\Which nickname belongs to Pennsylvania?\
Keystone
Garden
Aloha
Coyote or Sunshine
\Which state has the nickname "Keystone"?\
Pennsylvania
Delaware
New Jersey
Maryland
\What is the state bird of Pennsylvania?\
Ruffed Grouse
Cardinal
Robin
Carolina Wren
\What is the state flower of Pennsylvania?\
Mt.Laurel
Indian Paintbrush
Mayflower
Dogwood
\What is the state tree of Pennsylvania?\
Hemlock
Pecan
White Oak
Dogwood
\What is the postal code of Pennsylvania?\
PA
CA
GA
IA
\Which state has the postal code PA?\
Pennsylvania
California
Georgia
Iowa
\Which of these belongs to the early history of Pennsylvania?\
New Sweden 1643
Gray & Vancouver 1792
Mobile 1702
Oglethorpe Charter 1732
\Which of these belongs to the later history of Pennsylvania?\
Liberty Bell
Sioux Uprising 1862
Comstock Lode
Golden Spike-Promontory 1869
