"Wyoming - State Facts",20,4
\What is the capital of Wyoming?\
Cheyenne
Boise
Salt Lake City
Helena
\Cheyenne is the capital of which state?\
Wyoming
Idaho
Utah
Montana
\In which region of the country is Wyoming?\
Mountain
Southwest
Midwest
Pacific
\In what year did Wyoming become a state?\
1890
1896
1894
1887
\On what date did Wyoming become a state?\
July 10, 1890
February 10, 1890
April 10, 1890
October 10, 1890
\What is Wyoming's place in the order of admission?\
44th
40th
46th
47th
\Which state was admitted to the Union just before Wyoming?\
Idaho
Washington
Utah
Montana
\Where did Wyoming rank among the states in population in 1986?\
50th
45th
47th
48th
\How many people lived in Wyoming in 1986, in thousands?\
507
534
541
633
\Where does Wyoming rank among the states in area?\
9th
6th
4th
7th
\What is the area of Wyoming in square miles, land and water?\
97,914
104,247
96,981
84,916
\Which nickname belongs to Wyoming?\
Equality
Constitution or Nutmeg
Beehive
Pelican
\Which state has the nickname "Equality"?\
Wyoming
Idaho
Utah
Montana
\What is the state bird of Wyoming?\
Meadowlark
Brown Pelican
Cardinal
California Valley Quail
\What is the state flower of Wyoming?\
Indian Paintbrush
Goldenrod
Peony
Forget-me-not
\What is the state tree of Wyoming?\
Cottonwood
Ponderosa Pine
Pinon
Redbud
\What is the postal code of Wyoming?\
WY
WA
WV
WI
\Which state has the postal code WY?\
Wyoming
Washington
West Virginia
Wisconsin
\Which of these belongs to the early history of Wyoming?\
Ft. Laramie 1834
De Soto 1541
Spanish missions
Popham Colony 1607
\Which of these belongs to the later history of Wyoming?\
Yellowstone first National Park 1872
Whitman Mission
Boston Tea Party 1773
Gadsden Purch 1853
