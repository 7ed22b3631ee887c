"Texas, the Lone Star State",20,4
\What is the capital of Texas?\
Austin
Oklahoma City
Santa Fe
Phoenix
\Austin is the capital of which state?\
Texas
Oklahoma
New Mexico
Arizona
\In which region of the country is Texas?\
Southwest
Pacific
Mountain
Midwest

\In what year did Texas become a state?\
1845
1847
1844
1841
\On what date did Texas become a state?\
December 29, 1845
July 28, 1845
November 28, 1845
August 28, 1845
\What is Texas's place in the order of admission?\
28th
29th
27th
\Which state was admitted to the Union just before Texas?\
Florida
Michigan
Iowa
Arkansas
\Where did Texas rank among the states in population in 1986?\
3rd
6th
7th
5th
How many people lived in Texas in 1986, in thousands?\
16,682
17,772
11,889
11,675
\Where does Texas rank among the states in area?\
2nd
1st
3rd
6th
\What is the area of Texas in square miles, land and water?\
267,338
158,693
586,412
147,138
\Which nickname belongs to Texas?\
Lone Star
Sunshine
Coyote or Sunshine
North Star or Gopher
\Which state has the nickname "Lone Star"?\
Texas
Oklahoma
New Mexico
Arizona
\What is the state bird of Texas?\
Mockingbird
Roadrunner
Western Meadowlark
Ruffed Grouse
\What is the state flower of Texas?\
Bluebonnet
Rocky Mountain Columbine
Bitterroot
Saguaro blossom
\What is the state tree of Texas?\
Pecan
Palo Verde
Sugar Maple
Kukui or Candlenut
\What is the postal code of Texas?\
TX
TN
AL
AK
\Which state has the postal code TX?\
Texas
Tennessee
Alabama
Alaska
\Which of these belongs to the early history of Texas?\
Spanish missions
Marietta 1788
Oglethorpe Charter 1732
Gray & Vancouver 1792
\Which of these belongs to the later history of Texas?\
Mexican War 1846
Crater Lake
Golden Spike-Promontory 1869
Seminole Wars
