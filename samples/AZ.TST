"Arizona - State Facts",20,4
\What is the capital of Arizona?\
Phoenix
Santa Fe
Oklahoma City
Austin
\Phoenix is the capital of which state?\
Arizona
New Mexico
Oklahoma
Texas
\In which region of the country is Arizona?\
Southwest
Pacific
Mountain
Midwest
\In what year did Arizona become a state?\
1912
1906
1913
1908
\On what date did Arizona become a state?\
February 14, 1912
January 14, 1912
May 14, 1912
April 14, 1912
\What is Arizona's place in the order of admission?\
48th
45th
49th
47th
\Which state was admitted to the Union just before Arizona?\
New Mexico
Oklahoma
Alaska
Utah
\Where did Arizona rank among the states in population in 1986?\
27th
23rd
30th
31st
\How many people lived in Arizona in 1986, in thousands?\
3,317
3,267
3,189
3,305
\Where does Arizona rank among the states in area?\
6th
4th
10th
1st
\What is the area of Arizona in square miles, land and water?\
113,909
121,666
110,540
147,138
\Which nickname belongs to Arizona?\
Grand Canyon
Sunflower
Land of Enchantment
Old Line or Free
\Which state has the nickname "Grand Canyon"?\
Arizona
New Mexico
Oklahoma
Texas
\What is the state bird of Arizona?\
Cactus Wren
Cardinal
Common Loon
Hawaiian Goose
\What is the state flower of Arizona?\
Saguaro blossom
Mayflower
White Pine Cone and Tassel
Sego Lily
\What is the state tree of Arizona?\
Palo Verde
Kukui or Candlenut
Red Maple
Cottonwood
\What is the postal code of Arizona?\
AZ
AL
AK
AR
\Which state has the postal code AZ?\
Arizona
Alabama
Alaska
Arkansas
\Which of these belongs to the early history of Arizona?\
Oraibi oldest community 1100s
Watauga Assoc. 1772
Ft. Laramie 1834
French-Biloxi 1699
\Which of these belongs to the later history of Arizona?\
Bonanza silver strike 1876
Yellowstone first National Park 1872
Vicksburg 1863
Tippecanoe 1811
