"Maine - State Facts",20,4
\What is the capital of Maine?\
Augusta
Montpelier
Providence
Concord
\Augusta is the capital of which state?\
Maine
Vermont
Rhode Island
New Hampshire
\In which region of the country is Maine?\
New England
Mid-Atlantic
Appalachian
Southeast
\In what year did Maine become a state?\
1820
1814
1826
1822
\On what date did Maine become a state?\
March 15, 1820
May 15, 1820
June 15, 1820
August 15, 1820
\What is Maine's place in the order of admission?\
23rd
22nd
19th
27th
\Which state was admitted to the Union just before Maine?\
Alabama
Illinois
Missouri
Mississippi
\Where did Maine rank among the states in population in 1986?\
38th
39th
34th
43rd
\How many people lived in Maine in 1986, in thousands?\
1,174
1,479
1,062
1,598
\Where does Maine rank among the states in area?\
39th
40th
36th
42nd
\What is the area of Maine in square miles, land and water?\
33,215
36,291
31,055
40,395
\Which nickname belongs to Maine?\
Pine Tree
Old Dominion
Keystone
Badger
\Which state has the nickname "Pine Tree"?\
Maine
Vermont
Rhode Island
New Hampshire
\What is the state bird of Maine?\
Chickadee
Yellowhammer
Cardinal
Western Meadowlark
\What is the state flower of Maine?\
White Pine Cone and Tassel
Magnolia
Violet
Peony
\What is the state tree of Maine?\
White Pine
Cottonwood
Buckeye
White Oak
\What is the postal code of Maine?\
ME
MD
MA
MI
\Which state has the postal code ME?\
Maine
Maryland
Massachusetts
Michigan
\Which of these belongs to the early history of Maine?\
Popham Colony 1607
Jamestown 1607
Gray-Columbia River 1792
Kaskaskia
\Which of these belongs to the later history of Maine?\
Aroostook War 1839
Oregon & Mormon Trails
Yellowstone first National Park 1872
Little Bighorn 1876
