"Louisiana - State Facts",20,4
\What is the capital of Louisiana?\
Baton Rouge
Jackson
Montgomery
Little Rock
\Baton Rouge is the capital of which state?\
Louisiana
Mississippi
Alabama
Arkansas
\In which region of the country is Louisiana?\
Southeast
Great Lakes
Appalachian
Midwest
\In what year did Louisiana become a state?\
1812
1811
1810
1815
\On what date did Louisiana become a state?\
April 30, 1812
March 28, 1812
May 28, 1812
June 28, 1812
\What is Louisiana's place in the order of admission?\
18th
21st
17th
14th
\Which state was admitted to the Union just before Louisiana?\
Ohio
Tennessee
Indiana
Kentucky
\Where did Louisiana rank among the states in population in 1986?\
18th
23rd
21st
22nd
\How many people lived in Louisiana in 1986, in thousands?\
4,501
4,463
4,785
4,803
\Where does Louisiana rank among the states in area?\
31st
29th
35th
34th
\What is the area of Louisiana in square miles, land and water?\
48,523
47,716
49,576
51,609
\Which nickname belongs to Louisiana?\
Pelican
Last Frontier
Grand Canyon
Gem
\Which state has the nickname "Pelican"?\
Louisiana
Mississippi
Alabama
Arkansas
\What is the state bird of Louisiana?\
Brown Pelican
Mockingbird
Hawaiian Goose
Bluebird
\What is the state flower of Louisiana?\
Magnolia
Wild Rose
Mt.Laurel
Syringa
\What is the state tree of Louisiana?\
Bald Cypress
Palmetto
White Oak
Pinon
\What is the postal code of Louisiana?\
LA
CA
GA
IA
\Which state has the postal code LA?\
Louisiana
California
Georgia
Iowa
\Which of these belongs to the early history of Louisiana?\
La Salle 1682
Las Vegas
Gray & Vancouver 1792
Dutch 1614
\Which of these belongs to the later history of Louisiana?\
Battle of New Orleans 1815
Black Hills gold 1874
Aroostook War 1839
Golden Spike-Promontory 1869
