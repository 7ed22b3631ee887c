"New Mexico - State Facts",20,4
\What is the capital of New Mexico?\
Santa Fe
Oklahoma City
Phoenix
Austin
\Santa Fe is the capital of which state?\
New Mexico
Oklahoma
Arizona
Texas
\In which region of the country is New Mexico?\
Southwest
Pacific
Mountain
Midwest
\In what year did New Mexico become a state?\
1912
1914
1918
1909
\On what date did New Mexico become a state?\
January 6, 1912
June 6, 1912
May 6, 1912
April 6, 1912
\What is New Mexico's place in the order of admission?\
47th
50th
45th
44th
\Which state was admitted to the Union just before New Mexico?\
Oklahoma
Utah
Arizona
Wyoming
\Where did New Mexico rank among the states in population in 1986?\
37th
42nd
34th
35th
\How many people lived in New Mexico in 1986, in thousands?\
1,479
1,598
1,174
1,665
\Where does New Mexico rank among the states in area?\
5th
9th
6th
3rd
\What is the area of New Mexico in square miles, land and water?\
121,666
113,909
147,138
110,540
\Which nickname belongs to New Mexico?\
Land of Enchantment
Pelican
Garden
Peach
\Which state has the nickname "Land of Enchantment"?\
New Mexico
Oklahoma
Arizona
Texas
\What is the state bird of New Mexico?\
Roadrunner
Mockingbird
Brown Thrasher
Common Loon
\What is the state flower of New Mexico?\
Yucca
Purple Violet
Sunflower
Cherokee Rose
\What is the state tree of New Mexico?\
Pinon
Sugar Maple
Kukui or Candlenut
Redbud
\What is the postal code of New Mexico?\
NM
NE
NV
NH
\Which state has the postal code NM?\
New Mexico
Nebraska
Nevada
New Hampshire
\Which of these belongs to the early history of New Mexico?\
Coronado 1540
Gray-Columbia River 1792
New Sweden 1643
De Soto 1541
\Which of these belongs to the later history of New Mexico?\
Gadsden Purch 1853
Erie Canal 1825
Golden Spike-Promontory 1869
Green Mountain Boys
