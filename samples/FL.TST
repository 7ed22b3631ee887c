"Florida - State Facts",20,4
\What is the capital of Florida?\
Tallahassee
Little Rock
Montgomery
Jackson
\Tallahassee is the capital of which state?\
Florida
Arkansas
Alabama
Mississippi
\In which region of the country is Florida?\
Southeast
Great Lakes
Appalachian
Midwest
\In what year did Florida become a state?\
1845
1847
1842
1840
\On what date did Florida become a state?\
March 3, 1845
June 3, 1845
April 3, 1845
May 3, 1845
\What is Florida's place in the order of admission?\
27th
23rd
26th
29th
\Which state was admitted to the Union just before Florida?\
Michigan
Arkansas
Texas
Missouri
\Where did Florida rank among the states in population in 1986?\
5th
1st
9th
4th
\How many people lived in Florida in 1986, in thousands?\
11,675
11,553
11,889
16,682
\Where does Florida rank among the states in area?\
22nd
19th
17th
24th
\What is the area of Florida in square miles, land and water?\
58,560
58,876
58,216
56,400
\Which nickname belongs to Florida?\
Sunshine
First State or Diamond
Ocean or Little Rhody
Garden
\Which state has the nickname "Sunshine"?\
Florida
Arkansas
Alabama
Mississippi
\What is the state bird of Florida?\
Mockingbird
Western Meadowlark
Sea Gull
Chickadee
\What is the state flower of Florida?\
Orange Blossom
Mt.Laurel
Goldenrod
Syringa
\What is the state tree of Florida?\
Sabal Palm
Norway Pine
Blue Spruce
California Redwood
\What is the postal code of Florida?\
FL
AL
IL
AK
\Which state has the postal code FL?\
Florida
Alabama
Illinois
Alaska
\Which of these belongs to the early history of Florida?\
Ponce de Leon 1513
Coronado 1541
Gray & Vancouver 1792
Nicolet 1634
\Which of these belongs to the later history of Florida?\
Seminole Wars
Lincoln-Douglas debates 1858
Andrew Jackson-Hermitage
Oregon & Mormon Trails
