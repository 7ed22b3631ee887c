"West Virginia - State Facts",20,4
\What is the capital of West Virginia?\
Charleston
Nashville
Frankfort
Raleigh
\Charleston is the capital of which state?\
West Virginia
Tennessee
Kentucky
North Carolina
\In which region of the country is West Virginia?\
Appalachian
Southeast
Mid-Atlantic
Great Lakes
\In what year did West Virginia become a state?\
1863
1864
1865
1857
\On what date did West Virginia become a state?\
June 20, 1863
September 20, 1863
March 20, 1863
August 20, 1863
\What is West Virginia's place in the order of admission?\
35th
34th
33rd
38th
\Which state was admitted to the Union just before West Virginia?\
Kansas
Oregon
Nevada
Minnesota
\Where did West Virginia rank among the states in population in 1986?\
34th
37th
35th
36th
\How many people lived in West Virginia in 1986, in thousands?\
1,919
2,372
1,665
2,461
\Where does West Virginia rank among the states in area?\
41st
44th
37th
40th
\What is the area of West Virginia in square miles, land and water?\
24,181
31,055
10,577
33,215
\Which nickname belongs to West Virginia?\
Mountain
Prairie
Evergreen
Buckeye
\Which state has the nickname "Mountain"?\
West Virginia
Tennessee
Kentucky
North Carolina
\What is the state bird of West Virginia?\
Cardinal
Purple Finch
Bluebird
Baltimore Oriole
\What is the state flower of West Virginia?\
Rhododendron
Iris
Goldenrod
Cherokee Rose
\What is the state tree of West Virginia?\
Sugar Maple
White Pine
Cottonwood
Flowering Dogwood
\What is the postal code of West Virginia?\
WV
WA
WI
WY
\Which state has the postal code WV?\
West Virginia
Washington
Wisconsin
Wyoming
\Which of these belongs to the early history of West Virginia?\
Harpers Ferry raid 1859
Oraibi oldest community 1100s
Nicolet 1634
Roger Williams-Providence 1636
\Which of these belongs to the later history of West Virginia?\
Wheeling Conventions 1861
Vicksburg 1863
Cooch's Bridge-1777
Gadsden Purch 1853
