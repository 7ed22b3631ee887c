"Oregon - State Facts",20,4
\What is the capital of Oregon?\
Salem
Sacramento
Olympia
Juneau
\Salem is the capital of which state?\
Oregon
California
Washington
Alaska
\In which region of the country is Oregon?\
Pacific
Southwest
Mountain
Midwest
\In what year did Oregon become a state?\
1859
1862
1856
1857
\On what date did Oregon become a state?\
February 14, 1859
June 14, 1859
May 14, 1859
January 14, 1859
\What is Oregon's place in the order of admission?\
33rd
32nd
36th
31st
\Which state was admitted to the Union just before Oregon?\
Minnesota
California
Kansas
Wisconsin
\Where did Oregon rank among the states in population in 1986?\
30th
25th
29th
26th
\How many people lived in Oregon in 1986, in thousands?\
2,698
2,851
2,625
2,461
\Where does Oregon rank among the states in area?\
10th
11th
5th
9th
\What is the area of Oregon in square miles, land and water?\
96,981
97,914
84,916
84,068
\Which nickname belongs to Oregon?\
Beaver
Pine Tree
Volunteer
Badger
\Which state has the nickname "Beaver"?\
Oregon
California
Washington
Alaska
\What is the state bird of Oregon?\
Western Meadowlark
Eastern Goldfinch
Blue Hen
Hawaiian Goose
\What is the state flower of Oregon?\
Oregon Grape
Sagebrush
Golden Poppy
Wood Violet
\What is the state tree of Oregon?\
Douglas Fir
Sugar Maple
Western White Pine
Pecan
\What is the postal code of Oregon?\
OR
OH
OK
AR
\Which state has the postal code OR?\
Oregon
Ohio
Oklahoma
Arkansas
\Which of these belongs to the early history of Oregon?\
Gray-Columbia River 1792
New Netherland 1620s
Portsmouth 1623
Las Vegas
\Which of these belongs to the later history of Oregon?\
Crater Lake
Black Hawk Purchase 1832
Horseshoe Bend 1814
Golden Spike-Promontory 1869
