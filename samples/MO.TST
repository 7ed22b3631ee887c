"Missouri - State Facts",20,4
\What is the capital of Missouri?\
Jefferson City
Des Moines
St.Paul
Topeka
\Jefferson City is the capital of which state?\
Missouri
Iowa
Minnesota
Kansas
\In which region of the country is Missouri?\
Midwest
Mountain
Great Lakes
Southwest
\In what year did Missouri become a state?\
1821
1818
1815
1822
\On what date did Missouri become a state?\
August 10, 1821
September 10, 1821
March 10, 1821
July 10, 1821
\What is Missouri's place in the order of admission?\
24th
28th
22nd
26th
\Which state was admitted to the Union just before Missouri?\
Maine
Alabama
Arkansas
Illinois
\Where did Missouri rank among the states in population in 1986?\
15th
13th
11th
19th
\How many people lived in Missouri in 1986, in thousands?\
5,066
5,504
4,803
4,785
\Where does Missouri rank among the states in area?\
19th
20th
21st
17th
\What is the area of Missouri in square miles, land and water?\
69,686
68,192
69,919
70,665
\Which nickname belongs to Missouri?\
Show Me
Constitution or Nutmeg
Bluegrass
Sooner
\Which state has the nickname "Show Me"?\
Missouri
Iowa
Minnesota
Kansas
\What is the state bird of Missouri?\
Bluebird
Roadrunner
Mockingbird
Ruffed Grouse
\What is the state flower of Missouri?\
Hawthorn
Mt.Laurel
Apple Blossom
Forget-me-not
\What is the state tree of Missouri?\
Flowering Dogwood
Western Hemlock
Sugar Maple
Western White Pine
\What is the postal code of Missouri?\
MO
ME
MD
MA
\Which state has the postal code MO?\
Missouri
Maine
Maryland
Massachusetts
\Which of these belongs to the early history of Missouri?\
Ste. Genevieve 1735
Popham Colony 1607
Sault Ste. Marie 1668
French-Biloxi 1699
\Which of these belongs to the later history of Missouri?\
Missouri Compromise 1820
Battle of New Orleans 1815
Erie Canal 1825
Yorktown 1781
