"Idaho - State Facts",20,4
\What is the capital of Idaho?\
Boise
Cheyenne
Helena
Salt Lake City
\Boise is the capital of which state?\
Idaho
Wyoming
Montana
Utah
\In which region of the country is Idaho?\
Mountain
Southwest
Midwest
Pacific
\In what year did Idaho become a state?\
1890
1886
1892
1894
\On what date did Idaho become a state?\
July 3, 1890
September 3, 1890
April 3, 1890
February 3, 1890
\What is Idaho's place in the order of admission?\
43rd
47th
39th
46th
\Which state was admitted to the Union just before Idaho?\
Washington
Montana
Wyoming
South Dakota
\Where did Idaho rank among the states in population in 1986?\
41st
37th
39th
36th
\How many people lived in Idaho in 1986, in thousands?\
1,003
1,027
975
963
\Where does Idaho rank among the states in area?\
13th
17th
10th
11th
\What is the area of Idaho in square miles, land and water?\
83,557
82,264
84,068
84,916
\Which nickname belongs to Idaho?\
Gem
Silver or Sagebrush
Show Me
Land of Opportunity
\Which state has the nickname "Gem"?\
Idaho
Wyoming
Montana
Utah
\What is the state bird of Idaho?\
Mountain Bluebird
Cardinal
Meadowlark
Willow Goldfinch
\What is the state flower of Idaho?\
Syringa
White Pine Cone and Tassel
Sunflower
Pasqueflower
\What is the state tree of Idaho?\
Western White Pine
California Redwood
Palo Verde
Sugar Maple
\What is the postal code of Idaho?\
ID
IL
IN
IA
\Which state has the postal code ID?\
Idaho
Illinois
Indiana
Iowa
\Which of these belongs to the early history of Idaho?\
Orofino gold 1860
Ponce de Leon 1513
Popham Colony 1607
Hennepin 1680
\Which of these belongs to the later history of Idaho?\
Nez Perce War 1877
Gaspee burned 1772
Black Hawk Purchase 1832
Lincoln-Douglas debates 1858
