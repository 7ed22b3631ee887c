"Vermont - State Facts",20,4
\What is the capital of Vermont?\
Montpelier
Providence
Concord
Boston
\Montpelier is the capital of which state?\
Vermont
Rhode Island
New Hampshire
Massachusetts
\In which region of the country is Vermont?\
New England
Mid-Atlantic
Appalachian
Southeast
\In what year did Vermont become a state?\
1791
1796
1785
1790
\On what date did Vermont become a state?\
March 4, 1791
June 4, 1791
April 4, 1791
February 4, 1791
\What is Vermont's place in the order of admission?\
14th
13th
17th
12th
\Which state was admitted to the Union just before Vermont?\
Rhode Island
North Carolina
Kentucky
New York
\Where did Vermont rank among the states in population in 1986?\
48th
43rd
49th
47th
\How many people lived in Vermont in 1986, in thousands?\
541
633
534
679
\Where does Vermont rank among the states in area?\
43rd
45th
46th
41st
\What is the area of Vermont in square miles, land and water?\
9,609
9,304
10,577
8,257
\Which nickname belongs to Vermont?\
Green Mountain
Land of Enchantment
Beehive
Treasure or Big Sky
\Which state has the nickname "Green Mountain"?\
Vermont
Rhode Island
New Hampshire
Massachusetts
\What is the state bird of Vermont?\
Hermit Thrush
Chickadee
Western Meadowlark
Cardinal
\What is the state flower of Vermont?\
Red Clover
Golden Poppy
White Pine Cone and Tassel
Showy Lady Slipper
\What is the state tree of Vermont?\
Sugar Maple
Flowering Dogwood
Ponderosa Pine
Buckeye
\What is the postal code of Vermont?\
VT
VA
CT
MT
\Which state has the postal code VT?\
Vermont
Virginia
Connecticut
Montana
\Which of these belongs to the early history of Vermont?\
Champlain 1609
Marietta 1788
Coronado 1541
Kaskaskia
\Which of these belongs to the later history of Vermont?\
Green Mountain Boys
Seminole Wars
Missouri Compromise 1820
Boonesborough
