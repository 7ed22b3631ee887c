"Colorado - State Facts",20,4
\What is the capital of Colorado?\
Denver
Carson City
Helena
Boise
\Denver is the capital of which state?\
Colorado
Nevada
Montana
Idaho
\In which region of the country is Colorado?\
Mountain
Southwest
Midwest
Pacific
\In what year did Colorado become a state?\
1876
1882
1878
1877
\On what date did Colorado become a state?\
August 1, 1876
March 1, 1876
November 1, 1876
June 1, 1876
\What is Colorado's place in the order of admission?\
38th
39th
40th
35th
\Which state was admitted to the Union just before Colorado?\
Nebraska
Nevada
North Dakota
West Virginia
\Where did Colorado rank among the states in population in 1986?\
26th
23rd
29th
22nd
\How many people lived in Colorado in 1986, in thousands?\
3,267
3,305
3,317
3,378
\Where does Colorado rank among the states in area?\
8th
11th
3rd
9th
\What is the area of Colorado in square miles, land and water?\
104,247
110,540
97,914
96,981
\Which nickname belongs to Colorado?\
Centennial
Constitution or Nutmeg
Beaver
Golden
\Which state has the nickname "Centennial"?\
Colorado
Nevada
Montana
Idaho
\What is the state bird of Colorado?\
Lark Bunting
Carolina Wren
Western Meadowlark
Baltimore Oriole
\What is the state flower of Colorado?\
Rocky Mountain Columbine
Peach Blossom
Sego Lily
Magnolia
\What is the state tree of Colorado?\
Colorado Blue Spruce
Kentucky Coffeetree
American Holly
Sugar Maple
\What is the postal code of Colorado?\
CO
CA
CT
MO
\Which state has the postal code CO?\
Colorado
California
Connecticut
Missouri
\Which of these belongs to the early history of Colorado?\
Pike 1806
Lewis & Clark 1804
Sault Ste. Marie 1668
Gray-Columbia River 1792
\Which of these belongs to the later history of Colorado?\
Pike's Peak gold rush 1858
Juneau gold 1880
Sioux Uprising 1862
Sutter's Mill gold 1848
