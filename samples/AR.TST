"Arkansas - State Facts",20,4
\What is the capital of Arkansas?\
Little Rock
Tallahassee
Montgomery
Jackson
\Little Rock is the capital of which state?\
Arkansas
Florida
Alabama
Mississippi
\In which region of the country is Arkansas?\
Southeast
Great Lakes
Appalachian
Midwest
\In what year did Arkansas become a state?\
1836
1840
1838
1842
\On what date did Arkansas become a state?\
June 15, 1836
February 15, 1836
October 15, 1836
May 15, 1836
\What is Arkansas's place in the order of admission?\
25th
26th
22nd
24th
\Which state was admitted to the Union just before Arkansas?\
Missouri
Maine
Michigan
Alabama
\Where did Arkansas rank among the states in population in 1986?\
33rd
31st
38th
36th
\How many people lived in Arkansas in 1986, in thousands?\
2,372
2,461
1,919
2,625
\Where does Arkansas rank among the states in area?\
27th
25th
23rd
28th
\What is the area of Arkansas in square miles, land and water?\
53,104
56,154
52,586
51,609
\Which nickname belongs to Arkansas?\
Land of Opportunity
Old Line or Free
Badger
Last Frontier
\Which state has the nickname "Land of Opportunity"?\
Arkansas
Florida
Alabama
Mississippi
\What is the state bird of Arkansas?\
Mockingbird
Rhode Island Red
Cardinal
Carolina Wren
\What is the state flower of Arkansas?\
Apple Blossom
Hibiscus
Dogwood
Goldenrod
\What is the state tree of Arkansas?\
Pine
Sugar Maple
Magnolia
Sitka Spruce
\What is the postal code of Arkansas?\
AR
AL
AK
AZ
\Which state has the postal code AR?\
Arkansas
Alabama
Alaska
Arizona
\Which of these belongs to the early history of Arkansas?\
De Soto 1541
Orofino gold 1860
Portsmouth 1623
Dubuque 1788
\Which of these belongs to the later history of Arkansas?\
Hot Springs
Cooch's Bridge-1777
Charter Oak 1687
Selkirk
