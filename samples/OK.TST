"Oklahoma - State Facts",20,4
\What is the capital of Oklahoma?\
Oklahoma City
Santa Fe
Phoenix
Austin
\Oklahoma City is the capital of which state?\
Oklahoma
New Mexico
Arizona
Texas
\In which region of the country is Oklahoma?\
Southwest
Pacific
Mountain
Midwest
\In what year did Oklahoma become a state?\
1907
1903
1912
1913
\On what date did Oklahoma become a state?\
November 16, 1907
October 16, 1907
July 16, 1907
August 16, 1907
\What is Oklahoma's place in the order of admission?\
46th
42nd
47th
45th
\Which state was admitted to the Union just before Oklahoma?\
Utah
Wyoming
New Mexico
Idaho
\Where did Oklahoma rank among the states in population in 1986?\
25th
22nd
30th
24th
\How many people lived in Oklahoma in 1986, in thousands?\
3,305
3,267
3,378
3,317
\Where does Oklahoma rank among the states in area?\
18th
16th
13th
20th
\What is the area of Oklahoma in square miles, land and water?\
69,919
70,665
69,686
68,192
\Which nickname belongs to Oklahoma?\
Sooner
Mountain
Old Line or Free
Cornhusker
\Which state has the nickname "Sooner"?\
Oklahoma
New Mexico
Arizona
Texas
\What is the state bird of Oklahoma?\
Scissor-tailed Flycatcher
Cactus Wren
Ring-necked Pheasant
Cardinal
\What is the state flower of Oklahoma?\
Mistletoe
Sagebrush
Black-eyed Susan
Hibiscus
\What is the state tree of Oklahoma?\
Redbud
Palmetto
Palo Verde
Ponderosa Pine
\What is the postal code of Oklahoma?\
OK
OH
OR
AK
\Which state has the postal code OK?\
Oklahoma
Ohio
Oregon
Alaska
\Which of these belongs to the early history of Oklahoma?\
Indian Territory 1830s
New Sweden 1643
Coronado 1541
Zwaanendael-1631
\Which of these belongs to the later history of Oklahoma?\
Land Run 1889
Missouri Compromise 1820
Trenton 1776
Cherokee Trail of Tears 1838
