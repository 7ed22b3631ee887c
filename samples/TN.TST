"Tennessee - State Facts",20,4
\What is the capital of Tennessee?\
Nashville
Frankfort
Raleigh
Richmond
\Nashville is the capital of which state?\
Tennessee
Kentucky
North Carolina
Virginia
\In which region of the country is Tennessee?\
Appalachian
Southeast
Mid-Atlantic
Great Lakes
\In what year did Tennessee become a state?\
1796
1797
1799
1792
\On what date did Tennessee become a state?\
June 1, 1796
May 1, 1796
September 1, 1796
April 1, 1796
\What is Tennessee's place in the order of admission?\
16th
13th
12th
20th
\Which state was admitted to the Union just before Tennessee?\
Kentucky
Vermont
Ohio
Rhode Island
\Where did Tennessee rank among the states in population in 1986?\
16th
17th
21st
15th
\How many people lived in Tennessee in 1986, in thousands?\
4,803
5,066
4,785
4,501
\Where does Tennessee rank among the states in area?\
34th
38th
33rd
32nd
\What is the area of Tennessee in square miles, land and water?\
42,244
41,222
45,333
40,817
\Which nickname belongs to Tennessee?\
Volunteer
Magnolia
Golden
Peach
\Which state has the nickname "Volunteer"?\
Tennessee
Kentucky
North Carolina
Virginia
\What is the state bird of Tennessee?\
Mockingbird
Cardinal
Willow Ptarmigan
California Valley Quail
\What is the state flower of Tennessee?\
Iris
Apple Blossom
Syringa
Cherokee Rose
\What is the state tree of Tennessee?\
Tulip Poplar
Sugar Maple
Pinon
American Elm
\What is the postal code of Tennessee?\
TN
TX
IN
MN
\Which state has the postal code TN?\
Tennessee
Texas
Indiana
Minnesota
\Which of these belongs to the early history of Tennessee?\
Watauga Assoc. 1772
Cabrillo 1542
Sault Ste. Marie 1668
Zwaanendael-1631
\Which of these belongs to the later history of Tennessee?\
Andrew Jackson-Hermitage
Annexed 1898
Mexican War 1846
Bonanza silver strike 1876
