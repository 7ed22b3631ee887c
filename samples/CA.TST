"California - State Facts",20,4
\What is the capital of California?\
Sacramento
Salem
Olympia
Juneau
\Sacramento is the capital of which state?\
California
Oregon
Washington
Alaska
\In which region of the country is California?\
Pacific
Southwest
Mountain
Midwest
\In what year did California become a state?\
1850
1847
1854
1849
\On what date did California become a state?\
September 9, 1850
August 9, 1850
April 9, 1850
May 9, 1850
\What is California's place in the order of admission?\
31st
35th
29th
32nd
\Which state was admitted to the Union just before California?\
Wisconsin
Iowa
Minnesota
Texas
\Where did California rank among the states in population in 1986?\
1st
3rd
2nd
6th
\How many people lived in California in 1986, in thousands?\
26,981
17,772
16,682
11,889
\Where does California rank among the states in area?\
3rd
6th
8th
4th
\What is the area of California in square miles, land and water?\
158,693
267,338
147,138
586,412
\Which nickname belongs to California?\
Golden
Peach
Evergreen
Buckeye
\Which state has the nickname "Golden"?\
California
Oregon
Washington
Alaska
\What is the state bird of California?\
California Valley Quail
Blue Hen
Roadrunner
Cardinal
\What is the state flower of California?\
Golden Poppy
Mt.Laurel
Violet
Forget-me-not
\What is the state tree of California?\
California Redwood
Red Oak
Pine
Bald Cypress
\What is the postal code of California?\
CA
CO
CT
GA
\Which state has the postal code CA?\
California
Colorado
Connecticut
Georgia
\Which of these belongs to the early history of California?\
Cabrillo 1542
Ponce de Leon 1513
Escalante 1776
Charles Town 1670
\Which of these belongs to the later history of California?\
Sutter's Mill gold 1848
Ft. McHenry-Star Spangled Banner 1814
Oregon & Mormon Trails
Cooch's Bridge-1777
