"Alabama, the Heart of Dixie",5,4
\Which city is the capital
\  of Alabama?\
Montgomery
Mobile
Birmingham
Huntsville
  \When did Alabama become a state?\  
1819
1817
\(the 22nd state)\
1820
1836
\Which river flows
\through Montgomery?
\  \
Alabama River
Tennessee River
Coosa River
Tombigbee River
\What is the state bird?\ (yellowhammer)
Yellowhammer
Cardinal
Mockingbird

\Café or café? Choose ╔ \
Café
cafe
CAFE
A choice much longer than a printed line would be, so that it runs well past the eightieth column
