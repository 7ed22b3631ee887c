"Georgia - State Facts",20,4
\What is the capital of Georgia?\
Atlanta
Columbia
Baton Rouge
Jackson
\Atlanta is the capital of which state?\
Georgia
South Carolina
Louisiana
Mississippi
\In which region of the country is Georgia?\
Southeast
Great Lakes
Appalachian
Midwest
\In what year did Georgia become a state?\
1788
1791
1786
1792
\On what date did Georgia become a state?\
January 2, 1788
February 2, 1788
June 2, 1788
April 2, 1788
\What is Georgia's place in the order of admission?\
4th
5th
2nd
3rd
\Which state was admitted to the Union just before Georgia?\
New Jersey
Pennsylvania
Connecticut
Delaware
\Where did Georgia rank among the states in population in 1986?\
11th
16th
12th
14th
\How many people lived in Georgia in 1986, in thousands?\
6,104
5,832
6,331
7,620
\Where does Georgia rank among the states in area?\
21st
26th
24th
19th
\What is the area of Georgia in square miles, land and water?\
58,876
58,560
68,192
69,686
\Which nickname belongs to Georgia?\
Peach
Lone Star
Magnolia
Wolverine or Great Lakes
\Which state has the nickname "Peach"?\
Georgia
South Carolina
Louisiana
Mississippi
\What is the state bird of Georgia?\
Brown Thrasher
Cardinal
Mockingbird
Robin
\What is the state flower of Georgia?\
Cherokee Rose
Camellia
Coast Rhododendron
Sego Lily
\What is the state tree of Georgia?\
Live Oak
Hemlock
Douglas Fir
Red Maple
\What is the postal code of Georgia?\
GA
CA
IA
LA
\Which state has the postal code GA?\
Georgia
California
Iowa
Louisiana
\Which of these belongs to the early history of Georgia?\
Oglethorpe Charter 1732
Roanoke-Lost Colony 1587
Cabrillo 1542
Harrodsburg 1774
\Which of these belongs to the later history of Georgia?\
Cherokee Trail of Tears 1838
Charter Oak 1687
Lincoln-Douglas debates 1858
Boonesborough
