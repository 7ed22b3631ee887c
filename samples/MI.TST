"Michigan - State Facts",20,4
\What is the capital of Michigan?\
Lansing
Madison
Springfield
Indianapolis
\Lansing is the capital of which state?\
Michigan
Wisconsin
Illinois
Indiana
\In which region of the country is Michigan?\
Great Lakes
Midwest
Southeast
Mountain
\In what year did Michigan become a state?\
1837
1843
1835
1841
\On what date did Michigan become a state?\
January 26, 1837
March 26, 1837
February 26, 1837
April 26, 1837
\What is Michigan's place in the order of admission?\
26th
30th
24th
23rd
\Which state was admitted to the Union just before Michigan?\
Arkansas
Missouri
Florida
Maine
\Where did Michigan rank among the states in population in 1986?\
8th
3rd
4th
12th
\How many people lived in Michigan in 1986, in thousands?\
9,145
10,752
7,620
11,553
\Where does Michigan rank among the states in area?\
23rd
27th
19th
22nd
\What is the area of Michigan in square miles, land and water?\
58,216
56,400
58,560
56,290
\Which nickname belongs to Michigan?\
Wolverine or Great Lakes
Green Mountain
Bluegrass
Centennial
\Which state has the nickname "Wolverine"?\
Michigan
Wisconsin
Illinois
Indiana
\What is the state bird of Michigan?\
Robin
Cardinal
Cactus Wren
Mockingbird
\What is the state flower of Michigan?\
Apple Blossom
Peony
Oregon Grape
Coast Rhododendron
\What is the state tree of Michigan?\
White Pine
American Elm
White Birch
Magnolia
\What is the postal code of Michigan?\
MI
ME
MD
MA
\Which state has the postal code MI?\
Michigan
Maine
Maryland
Massachusetts
\Which of these belongs to the early history of Michigan?\
Sault Ste. Marie 1668
Pike 1806
Bannack gold 1862
Polynesians
\Which of these belongs to the later history of Michigan?\
Toledo War 1835
Sutter's Mill gold 1848
Cooch's Bridge-1777
Ft. McHenry-Star Spangled Banner 1814
