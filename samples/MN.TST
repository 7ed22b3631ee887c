"Minnesota - State Facts",20,4
\What is the capital of Minnesota?\
St.Paul
Topeka
Des Moines
Lincoln
\St.Paul is the capital of which state?\
Minnesota
Kansas
Iowa
Nebraska
\In which region of the country is Minnesota?\
Midwest
Mountain
Great Lakes
Southwest
\In what year did Minnesota become a state?\
1858
1863
1860
1853
\On what date did Minnesota become a state?\
May 11, 1858
July 11, 1858
August 11, 1858
October 11, 1858
\What is Minnesota's place in the order of admission?\
32nd
35th
29th
33rd
\Which state was admitted to the Union just before Minnesota?\
California
Wisconsin
Oregon
Iowa
\Where did Minnesota rank among the states in population in 1986?\
21st
25th
23rd
17th
\How many people lived in Minnesota in 1986, in thousands?\
4,214
4,053
4,463
3,728
\Where does Minnesota rank among the states in area?\
12th
11th
15th
14th
\What is the area of Minnesota in square miles, land and water?\
84,068
83,557
84,916
82,264
\Which nickname belongs to Minnesota?\
North Star or Gopher
Golden
Last Frontier
Grand Canyon
\Which state has the nickname "North Star"?\
Minnesota
Kansas
Iowa
Nebraska
\What is the state bird of Minnesota?\
Common Loon
Willow Ptarmigan
Cardinal
Mockingbird
\What is the state flower of Minnesota?\
Showy Lady Slipper
Wood Violet
Indian Paintbrush
Orange Blossom
\What is the state tree of Minnesota?\
Norway Pine
Sabal Palm
Pinon
Cottonwood
\What is the postal code of Minnesota?\
MN
ME
MD
MA
\Which state has the postal code MN?\
Minnesota
Maine
Maryland
Massachusetts
\Which of these belongs to the early history of Minnesota?\
Hennepin 1680
Polynesians
Mobile 1702
Portsmouth 1623
\Which of these belongs to the later history of Minnesota?\
Sioux Uprising 1862
Trenton 1776
Boonesborough
Cowpens
