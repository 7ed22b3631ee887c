"Alaska - State Facts",20,4
\What is the capital of Alaska?\
Juneau
Honolulu
Olympia
Salem
\Juneau is the capital of which state?\
Alaska
Hawaii
Washington
Oregon
\In which region of the country is Alaska?\
Pacific
Southwest
Mountain
Midwest
\In what year did Alaska become a state?\
1959
1955
1956
1960
\On what date did Alaska become a state?\
January 3, 1959
April 3, 1959
May 3, 1959
June 3, 1959
\What is Alaska's place in the order of admission?\
49th
46th
50th
47th
\Which state was admitted to the Union just before Alaska?\
Arizona
New Mexico
Hawaii
Oklahoma
\Where did Alaska rank among the states in population in 1986?\
49th
50th
46th
44th
\How many people lived in Alaska in 1986, in thousands?\
534
507
541
633
\Where does Alaska rank among the states in area?\
1st
2nd
3rd
6th
\What is the area of Alaska in square miles, land and water?\
586,412
267,338
158,693
147,138
\Which nickname belongs to Alaska?\
Last Frontier
Equality
Beaver
Cornhusker
\Which state has the nickname "Last Frontier"?\
Alaska
Hawaii
Washington
Oregon
\What is the state bird of Alaska?\
Willow Ptarmigan
Cardinal
Yellowhammer
Western Meadowlark
\What is the state flower of Alaska?\
Forget-me-not
Orange Blossom
Mayflower
Mistletoe
\What is the state tree of Alaska?\
Sitka Spruce
White Pine
Western Hemlock
Kukui or Candlenut
\What is the postal code of Alaska?\
AK
AL
AZ
AR
\Which state has the postal code AK?\
Alaska
Alabama
Arizona
Arkansas
\Which of these belongs to the early history of Alaska?\
Bering 1741
Escalante 1776
Oglethorpe Charter 1732
Pilgrims-Plymouth 1620
\Which of these belongs to the later history of Alaska?\
Juneau gold 1880
Charter Oak 1687
Horseshoe Bend 1814
Seminole Wars
