"New Hampshire - State Facts",20,4
\What is the capital of New Hampshire?\
Concord
Boston
Hartford
Providence
\Concord is the capital of which state?\
New Hampshire
Massachusetts
Connecticut
Rhode Island
\In which region of the country is New Hampshire?\
New England
Mid-Atlantic
Appalachian
Southeast
\In what year did New Hampshire become a state?\
1788
1783
1789
1790
\On what date did New Hampshire become a state?\
June 21, 1788
February 21, 1788
April 21, 1788
November 21, 1788
\What is New Hampshire's place in the order of admission?\
9th
8th
13th
7th
\Which state was admitted to the Union just before New Hampshire?\
South Carolina
Maryland
Virginia
Massachusetts
\Where did New Hampshire rank among the states in population in 1986?\
41st
36th
44th
37th
\How many people lived in New Hampshire in 1986, in thousands?\
1,027
1,003
975
963
\Where does New Hampshire rank among the states in area?\
44th
42nd
45th
47th
\What is the area of New Hampshire in square miles, land and water?\
9,304
8,257
9,609
10,577
\Which nickname belongs to New Hampshire?\
Granite
Peach
Ocean or Little Rhody
Grand Canyon
\Which state has the nickname "Granite"?\
New Hampshire
Massachusetts
Connecticut
Rhode Island
\What is the state bird of New Hampshire?\
Purple Finch
Common Loon
Mockingbird
Roadrunner
\What is the state flower of New Hampshire?\
Purple Lilac
Mt.Laurel
Native Violet
Coast Rhododendron
\What is the state tree of New Hampshire?\
White Birch
Sugar Maple
Cottonwood
Redbud
\What is the postal code of New Hampshire?\
NH
NE
NV
NJ
\Which state has the postal code NH?\
New Hampshire
Nebraska
Nevada
New Jersey
\Which of these belongs to the early history of New Hampshire?\
Portsmouth 1623
Orofino gold 1860
Mobile 1702
Spanish missions
\Which of these belongs to the later history of New Hampshire?\
Ft. William and Mary 1774
Guilford Courthouse 1781
Tippecanoe 1811
Bonanza silver strike 1876
