"Washington - State Facts",20,4
\What is the capital of Washington?\
Olympia
Juneau
Honolulu
Salem
\Olympia is the capital of which state?\
Washington
Alaska
Hawaii
Oregon
\In which region of the country is Washington?\
Pacific
Southwest
Mountain
Midwest
\In what year did Washington become a state?\
1889
1888
1890
1884
\On what date did Washington become a state?\
November 11, 1889
July 11, 1889
August 11, 1889
September 11, 1889
\What is Washington's place in the order of admission?\
42nd
46th
44th
45th
\Which state was admitted to the Union just before Washington?\
Montana
South Dakota
Idaho
North Dakota
\Where did Washington rank among the states in population in 1986?\
20th
16th
23rd
24th
\How many people lived in Washington in 1986, in thousands?\
4,463
4,214
4,053
4,501
\Where does Washington rank among the states in area?\
20th
23rd
18th
16th
\What is the area of Washington in square miles, land and water?\
68,192
69,686
58,876
69,919
\Which nickname belongs to Washington?\
Evergreen
Green Mountain
Keystone
Volunteer
\Which state has the nickname "Evergreen"?\
Washington
Alaska
Hawaii
Oregon
\What is the state bird of Washington?\
Willow Goldfinch
California Valley Quail
Purple Finch
Cardinal
\What is the state flower of Washington?\
Coast Rhododendron
Apple Blossom
Hibiscus
Yucca
\What is the state tree of Washington?\
Western Hemlock
Cottonwood
California Redwood
Sugar Maple
\What is the postal code of Washington?\
WA
WV
WI
WY
\Which state has the postal code WA?\
Washington
West Virginia
Wisconsin
Wyoming
\Which of these belongs to the early history of Washington?\
Gray & Vancouver 1792
Orofino gold 1860
Portsmouth 1623
Harrodsburg 1774
\Which of these belongs to the later history of Washington?\
Whitman Mission
Guilford Courthouse 1781
Yorktown 1781
Seminole Wars
