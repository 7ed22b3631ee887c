"Wisconsin - State Facts",20,4
\What is the capital of Wisconsin?\
Madison
Lansing
Springfield
Indianapolis
\Madison is the capital of which state?\
Wisconsin
Michigan
Illinois
Indiana
\In which region of the country is Wisconsin?\
Great Lakes
Midwest
Southeast
Mountain
\In what year did Wisconsin become a state?\
1848
1842
1853
1849
\On what date did Wisconsin become a state?\
May 29, 1848
June 28, 1848
July 28, 1848
February 28, 1848
\What is Wisconsin's place in the order of admission?\
30th
34th
33rd
29th
\Which state was admitted to the Union just before Wisconsin?\
Iowa
Texas
California
Florida
\Where did Wisconsin rank among the states in population in 1986?\
17th
13th
16th
19th
\How many people lived in Wisconsin in 1986, in thousands?\
4,785
4,501
4,803
5,066
\Where does Wisconsin rank among the states in area?\
26th
27th
23rd
28th
\What is the area of Wisconsin in square miles, land and water?\
56,154
56,290
53,104
56,400
\Which nickname belongs to Wisconsin?\
Badger
Volunteer
Old Line or Free
Silver or Sagebrush
\Which state has the nickname "Badger"?\
Wisconsin
Michigan
Illinois
Indiana
\What is the state bird of Wisconsin?\
Robin
Common Loon
Rhode Island Red
Bluebird
\What is the state flower of Wisconsin?\
Wood Violet
Peach Blossom
Pasqueflower
Camellia
\What is the state tree of Wisconsin?\
Sugar Maple
Pinon
White Birch
Redbud
\What is the postal code of Wisconsin?\
WI
WA
WV
WY
\Which state has the postal code WI?\
Wisconsin
Washington
West Virginia
Wyoming
\Which of these belongs to the early history of Wisconsin?\
Nicolet 1634
Lewis & Clark 1804
Escalante 1776
Gray & Vancouver 1792
\Which of these belongs to the later history of Wisconsin?\
Black Hawk War 1832
Aroostook War 1839
Charter Oak 1687
Andrew Jackson-Hermitage
