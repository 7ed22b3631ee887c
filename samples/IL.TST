"Illinois - State Facts",20,4
\What is the capital of Illinois?\
Springfield
Indianapolis
Columbus
Lansing
\Springfield is the capital of which state?\
Illinois
Indiana
Ohio
Michigan
\In which region of the country is Illinois?\
Great Lakes
Midwest
Southeast
Mountain
\In what year did Illinois become a state?\
1818
1816
1823
1824
\On what date did Illinois become a state?\
December 3, 1818
July 3, 1818
November 3, 1818
October 3, 1818
\What is Illinois's place in the order of admission?\
21st
20th
19th
17th
\Which state was admitted to the Union just before Illinois?\
Mississippi
Indiana
Alabama
Louisiana
\Where did Illinois rank among the states in population in 1986?\
6th
3rd
7th
2nd
\How many people lived in Illinois in 1986, in thousands?\
11,553
10,752
11,675
9,145
\Where does Illinois rank among the states in area?\
24th
25th
20th
19th
\What is the area of Illinois in square miles, land and water?\
56,400
58,216
56,290
56,154
\Which nickname belongs to Illinois?\
Prairie
Land of Enchantment
Beaver
Peach
\Which state has the nickname "Prairie"?\
Illinois
Indiana
Ohio
Michigan
\What is the state bird of Illinois?\
Cardinal
Ring-necked Pheasant
California Valley Quail
Mockingbird
\What is the state flower of Illinois?\
Native Violet
Peony
Hawthorn
Saguaro blossom
\What is the state tree of Illinois?\
White Oak
Dogwood
Douglas Fir
Tulip Tree
\What is the postal code of Illinois?\
IL
ID
IN
IA
\Which state has the postal code IL?\
Illinois
Idaho
Indiana
Iowa
\Which of these belongs to the early history of Illinois?\
Kaskaskia
Harrodsburg 1774
Dutch 1614
Roger Williams-Providence 1636
\Which of these belongs to the later history of Illinois?\
Lincoln-Douglas debates 1858
Boston Tea Party 1773
Bonanza silver strike 1876
Sioux Uprising 1862
