"Iowa - State Facts",20,4
\What is the capital of Iowa?\
Des Moines
St.Paul
Jefferson City
Topeka
\Des Moines is the capital of which state?\
Iowa
Minnesota
Missouri
Kansas
\In which region of the country is Iowa?\
Midwest
Mountain
Great Lakes
Southwest
\In what year did Iowa become a state?\
1846
1847
1852
1844
\On what date did Iowa become a state?\
December 28, 1846
September 28, 1846
November 28, 1846
October 28, 1846
\What is Iowa's place in the order of admission?\
29th
31st
26th
33rd
\Which state was admitted to the Union just before Iowa?\
Texas
Florida
Wisconsin
Michigan
\Where did Iowa rank among the states in population in 1986?\
29th
27th
30th
26th
\How many people lived in Iowa in 1986, in thousands?\
2,851
2,698
3,189
2,625
\Where does Iowa rank among the states in area?\
25th
28th
21st
27th
\What is the area of Iowa in square miles, land and water?\
56,290
56,154
56,400
58,216
\Which nickname belongs to Iowa?\
Hawkeye
Centennial
Old Dominion
Beaver
\Which state has the nickname "Hawkeye"?\
Iowa
Minnesota
Missouri
Kansas
\What is the state bird of Iowa?\
Eastern Goldfinch
Mockingbird
Chickadee
Roadrunner
\What is the state flower of Iowa?\
Wild Rose
Native Violet
Forget-me-not
Red Clover
\What is the state tree of Iowa?\
Oak
Dogwood
Colorado Blue Spruce
Magnolia
\What is the postal code of Iowa?\
IA
ID
IL
IN
\Which state has the postal code IA?\
Iowa
Idaho
Illinois
Indiana
\Which of these belongs to the early history of Iowa?\
Dubuque 1788
Roger Williams-Providence 1636
French-Biloxi 1699
Gray-Columbia River 1792
\Which of these belongs to the later history of Iowa?\
Black Hawk Purchase 1832
Erie Canal 1825
Crater Lake
Sutter's Mill gold 1848
