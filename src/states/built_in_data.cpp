/*
 * Holds the built-in texts as one flat list and hands out a single item by its number, counted
 * from 1. Items 1 to 20 are the feedback pairs, fifty state records of ten fields follow from 21
 * to 520, then nine region names from 521 and the postal codes from 530 to 579. kTextLength
 * measures the list, kPacked joins its texts and lengths during compilation, and BuiltInItem cuts
 * one item out at run time. Position alone tells what a text is, so one added or dropped field
 * moves everything after it.
 */
#include "states/built_in_data.h"

#include <cstddef>
#include <cstdint>

namespace volandra {
namespace {

// Record fields, in order: name, region, capital, admission date, "population rank (thousands,
// 1986 estimate)", "area rank (square miles, land and water)", nicknames, bird/flower/tree, and two
// history notes. The irregular forms (a rank without its leading blank, a figure without its
// comma, figures ending in "-", a one-digit day) are part of the data and stay as they are, and
// so do two stated population ranks that the figures contradict (New Hampshire 41, Arizona 27).
// Plain errors of fact are mended: Virginia ratified on 06/25/1788 and New York on 07/26/1788 (not
// both on 06/26/1788), and Alaska's gold rush is Juneau's of 1880 (the Klondike lies in Canada).
// Laid out by hand: a record at a time, a feedback pair to a line.
// clang-format off
constexpr std::array<std::string_view, kBuiltInItemCount + 1> kItems = {
    "",
    // Feedback words: praise, consolation.
    "Wonderful", "Too Bad",
    "Good", "No Good",
    "Hey Hey", "Bad Guess",
    "Not Bad", "Not On",
    "Right", "Cold",
    "Great", "Missed",
    "In the Grove", "Woeful",
    "Lucky", "Better Luck Next Time",
    "You Know It", "Wrong",
    "Correct", "Try Another",
    // 1
    "Delaware", "2", "Dover", "12/07/1787", "47 (633)", "49 (2,057)", "First State,Diamond",
    "Blue Hen/Peach Blossom/American Holly",
    "(13),Zwaanendael-1631,Swedish Charter 1638,English Charter 1683",
    "Cooch's Bridge-1777,Evans:auto-flour milling",
    // 2
    "Pennsylvania", "2", "Harrisburg", "12/12/1787", " 4 (11,889)", "33 (45,333)", "Keystone",
    "Ruffed Grouse/Mt.Laurel/Hemlock",
    "(13),New Sweden 1643,Penn's Charter 1681,Philadelphia founded 1682",
    "Liberty Bell,Declaration 1776,Valley Forge 1777,Gettysburg 1863",
    // 3
    "New Jersey", "2", "Trenton", "12/18/1787", "9 (7,620)", "46 (7,836)", "Garden",
    "Eastern Goldfinch/Purple Violet/Red Oak",
    "(13),New Netherland 1620s,English 1664,East & West Jersey 1676",
    "Trenton 1776,Princeton 1777,Monmouth 1778,Edison at Menlo Park",
    // 4
    "Georgia", "4", "Atlanta", "01/02/1788", "11 (6,104)", "21 (58,876)", "Peach",
    "Brown Thrasher/Cherokee Rose/Live Oak",
    "(13),Oglethorpe Charter 1732,Savannah 1733,last of the 13 colonies",
    "Cherokee Trail of Tears 1838,Sherman's March 1864,Atlanta burned",
    // 5
    "Connecticut", "1", "Hartford", "01/09/1788", "28 (3,189)", "48 (5009)", "Constitution,Nutmeg",
    "Robin/Mt.Laurel/White Oak",
    "(13),Dutch 1614,Hartford 1635,Fundamental Orders 1639,Charter 1662",
    "Charter Oak 1687,Yale 1701,Nathan Hale,Eli Whitney,Colt revolver",
    // 6
    "Massachusetts", "1", "Boston", "02/06/1788", "12 (5,832)", "45 (8,257)", "Bay or Old Colony",
    "Chickadee/Mayflower/American Elm",
    "(13),Pilgrims-Plymouth 1620,Mass. Bay Colony 1630,Harvard 1636",
    "Boston Tea Party 1773,Lexington & Concord 1775,Bunker Hill",
    // 7
    "Maryland", "2", "Annapolis", "04/28/1788", "19 (4,463)", "42 (10,577)", "Old Line or Free",
    "Baltimore Oriole/Black-eyed Susan/White Oak",
    "(13),Lord Baltimore Charter 1632,St. Mary's 1634,Toleration Act 1649",
    "Ft. McHenry-Star Spangled Banner 1814,B&O Railroad 1828,Antietam",
    // 8
    "South Carolina", "4", "Columbia", "05/23/1788", "24 (3,378)", "40 (31,055)", "Palmetto",
    "Carolina Wren/Yellow Jessamine/Palmetto",
    "(13),Charles Town 1670,Royal colony 1729,Ft. Moultrie 1776",
    "Cowpens,Kings Mountain,first to secede 1860,Ft. Sumter 1861",
    // 9
    "New Hampshire", "1", "Concord", "06/21/1788", "41 (1,027)", "44 (9,304)", "Granite",
    "Purple Finch/Purple Lilac/White Birch",
    "(13),Portsmouth 1623,Royal colony 1679,first state constitution 1776",
    "Ft. William and Mary 1774,Daniel Webster,first primary",
    // 10
    "Virginia", "3", "Richmond", "06/25/1788", "13 (5,787)", "36 (40,817)", "Old Dominion",
    "Cardinal/Dogwood/Dogwood",
    "(13),Jamestown 1607,House of Burgesses 1619,Williamsburg",
    "Yorktown 1781,Washington,Jefferson,Madison,Appomattox 1865",
    // 11
    "New York", "2", "Albany", "07/26/1788", " 2 (17,772)", "30 (49,576)", "Empire",
    "Bluebird/Rose/Sugar Maple",
    "(13),Hudson 1609,New Amsterdam 1625,English 1664,Saratoga 1777",
    "Erie Canal 1825,first U.S. capital,Washington inaugurated 1789",
    // 12
    "North Carolina", "3", "Raleigh", "11/21/1789", "10 (6,331)", "28 (52,586)",
    "Tar Heel or Old North", "Cardinal/Dogwood/Pine",
    "(13),Roanoke-Lost Colony 1587,Carolina Charter 1663,Mecklenburg 1775",
    "Guilford Courthouse 1781,Wright Bros. at Kitty Hawk 1903",
    // 13
    "Rhode Island", "1", "Providence", "05/29/1790", "42 (975)", "50 (1,214)",
    "Ocean or Little Rhody", "Rhode Island Red/Violet/Red Maple",
    "(13),Roger Williams-Providence 1636,Royal Charter 1663",
    "Gaspee burned 1772,Slater Mill 1790,Dorr Rebellion 1842,Newport",
    // 14
    "Vermont", "1", "Montpelier", "03/04/1791", "48 (541)", "43 (9,609)", "Green Mountain",
    "Hermit Thrush/Red Clover/Sugar Maple",
    "Champlain 1609,New Hampshire Grants,Republic of Vermont 1777",
    "Green Mountain Boys,Ethan Allen,Ticonderoga 1775,Bennington 1777",
    // 15
    "Kentucky", "3", "Frankfort", "06/01/1792", "23 (3,728)", "37 (40,395)", "Bluegrass",
    "Cardinal/Goldenrod/Kentucky Coffeetree",
    "Part of Virginia,Harrodsburg 1774,Boone-Wilderness Road 1775",
    "Boonesborough,Lincoln born 1809,Kentucky Derby 1875,Ft. Knox",
    // 16
    "Tennessee", "3", "Nashville", "06/01/1796", "16 (4,803)", "34 (42,244)", "Volunteer",
    "Mockingbird/Iris/Tulip Poplar",
    "Watauga Assoc. 1772,State of Franklin 1784,SW Territory 1790",
    "Andrew Jackson-Hermitage,Shiloh 1862,TVA 1933,Oak Ridge",
    // 17
    "Ohio", "5", "Columbus", "03/01/1803", " 7 (10,752-)", "35 (41,222)", "Buckeye",
    "Cardinal/Scarlet Carnation/Buckeye",
    "NW Territory 1787,Marietta 1788,Treaty of Greenville 1795",
    "Perry-Lake Erie 1813,Underground Railroad,seven Presidents",
    // 18
    "Louisiana", "4", "Baton Rouge", "04/30/1812", "18 (4,501)", "31 (48,523)", "Pelican",
    "Brown Pelican/Magnolia/Bald Cypress",
    "La Salle 1682,New Orleans 1718,Spanish 1762,LA Purch 1803",
    "Battle of New Orleans 1815,Acadians-Cajuns,Mardi Gras",
    // 19
    "Indiana", "5", "Indianapolis", "12/11/1816", "14 (5,504)", "38 (36,291)", "Hoosier",
    "Cardinal/Peony/Tulip Tree",
    "Vincennes 1732,NW Territory 1787,Indiana Territory 1800",
    "Tippecanoe 1811,New Harmony,Lincoln boyhood,Indianapolis 500",
    // 20
    "Mississippi", "4", "Jackson", "12/10/1817", "31 (2,625)", "32 (47,716)", "Magnolia",
    "Mockingbird/Magnolia/Magnolia",
    "De Soto 1540,French-Biloxi 1699,Natchez,Mississippi Terr. 1798",
    "Vicksburg 1863,Jefferson Davis-Beauvoir,Natchez Trace",
    // 21
    "Illinois", "5", "Springfield", "12/03/1818", " 6 (11,553)", "24 (56,400)", "Prairie",
    "Cardinal/Native Violet/White Oak",
    "Marquette & Joliet 1673,Kaskaskia,NW Territory 1787,Ft. Dearborn",
    "Lincoln-Douglas debates 1858,Chicago Fire 1871,first A-pile 1942",
    // 22
    "Alabama", "4", "Montgomery", "12/14/1819", "22 (4,053)", "29 (51,609)",
    "Yellowhammer or Heart of Dixie", "Yellowhammer/Camellia/Southern Pine",
    "De Soto 1540,Mobile 1702,Mississippi Terr. 1798,AL Terr. 1817",
    "Horseshoe Bend 1814,first Confederate capital 1861,Tuskegee",
    // 23
    "Maine", "1", "Augusta", "03/15/1820", "38 (1,174)", "39 (33,215)", "Pine Tree",
    "Chickadee/White Pine Cone and Tassel/White Pine",
    "Popham Colony 1607,part of Mass. 1652-1820,Missouri Compromise",
    "Aroostook War 1839,Webster-Ashburton Treaty 1842,Acadia",
    // 24
    "Missouri", "6", "Jefferson City", "08/10/1821", "15 (5,066)", "19 (69,686)", "Show Me",
    "Bluebird/Hawthorn/Flowering Dogwood",
    "Ste. Genevieve 1735,St. Louis 1764,LA Purch 1803,Org. 1812",
    "Missouri Compromise 1820,Santa Fe & Oregon Trails,Pony Express 1860",
    // 25
    "Arkansas", "4", "Little Rock", "06/15/1836", "33 (2,372)", "27 (53,104)",
    "Land of Opportunity", "Mockingbird/Apple Blossom/Pine",
    "De Soto 1541,Arkansas Post 1686,LA Purch 1803,Org. 1819",
    "Hot Springs,Pea Ridge 1862,Little Rock Central High 1957",
    // 26
    "Michigan", "5", "Lansing", "01/26/1837", " 8 (9,145-)", "23 (58,216)",
    "Wolverine or Great Lakes", "Robin/Apple Blossom/White Pine",
    "Sault Ste. Marie 1668,Detroit 1701,NW Territory 1787,Org. 1805",
    "Toledo War 1835,Soo Locks 1855,Ford Model T 1908,auto industry",
    // 27
    "Florida", "4", "Tallahassee", "03/03/1845", " 5 (11,675)", "22 (58,560)", "Sunshine",
    "Mockingbird/Orange Blossom/Sabal Palm",
    "Ponce de Leon 1513,St. Augustine 1565,Ceded by Spain 1819",
    "Seminole Wars,Org. 1822,Cape Canaveral,Apollo 11 launch 1969",
    // 28
    "Texas", "8", "Austin", "12/29/1845", " 3 (16,682)", " 2 (267,338)", "Lone Star",
    "Mockingbird/Bluebonnet/Pecan",
    "Spanish missions,Alamo 1836,San Jacinto 1836,Republic 1836-1845",
    "Mexican War 1846,cattle drives,Spindletop oil 1901,NASA Houston",
    // 29
    "Iowa", "6", "Des Moines", "12/28/1846", "29 (2,851-)", "25 (56,290)", "Hawkeye",
    "Eastern Goldfinch/Wild Rose/Oak",
    "Marquette & Joliet 1673,Dubuque 1788,LA Purch 1803,Org. 1838",
    "Black Hawk Purchase 1832,Amana Colonies,Herbert Hoover born 1874",
    // 30
    "Wisconsin", "5", "Madison", "05/29/1848", "17 (4,785)", "26 (56,154)", "Badger",
    "Robin/Wood Violet/Sugar Maple",
    "Nicolet 1634,Marquette & Joliet 1673,NW Territory 1787,Org. 1836",
    "Black Hawk War 1832,Republican Party-Ripon 1854,first kindergarten",
    // 31
    "California", "9", "Sacramento", "09/09/1850", " 1 (26,981)", " 3 (158,693)", "Golden",
    "California Valley Quail/Golden Poppy/California Redwood",
    "Cabrillo 1542,Drake 1579,San Diego mission 1769,Ceded by Mexico 1848",
    "Sutter's Mill gold 1848,Bear Flag Republic 1846,SF earthquake 1906",
    // 32
    "Minnesota", "6", "St.Paul", "05/11/1858", "21 (4,214)", "12 (84,068)",
    "North Star or Gopher", "Common Loon/Showy Lady Slipper/Norway Pine",
    "Hennepin 1680,LA Purch 1803,Ft. Snelling 1819,Org. 1849",
    "Sioux Uprising 1862,Mesabi iron range,Mayo Clinic,Lake Itasca",
    // 33
    "Oregon", "9", "Salem", "02/14/1859", "30 (2,698)", "10 (96,981)", "Beaver",
    "Western Meadowlark/Oregon Grape/Douglas Fir",
    "Gray-Columbia River 1792,Lewis & Clark 1805,Astoria 1811",
    "Oregon Trail,Oregon Treaty 1846,Org. 1848,Crater Lake",
    // 34
    "Kansas", "6", "Topeka", "01/29/1861", "32 (2,461)", "14 (82,264)", "Sunflower",
    "Western Meadowlark/Sunflower/Cottonwood",
    "Coronado 1541,LA Purch 1803,Kansas-Nebraska Act 1854,Org. 1854",
    "Bleeding Kansas,John Brown,Abilene cattle drives,Dodge City",
    // 35
    "West Virginia", "3", "Charleston", "06/20/1863", "34 (1,919-)", "41 (24,181)", "Mountain",
    "Cardinal/Rhododendron/Sugar Maple",
    "Part of Virginia,Harpers Ferry raid 1859,split from Virginia 1861",
    "Wheeling Conventions 1861,coal mining,New River Gorge",
    // 36
    "Nevada", "7", "Carson City", "10/31/1864", "43 (963)", " 7 (110,540)", "Silver or Sagebrush",
    "Mt. Bluebird/Sagebrush/Single-leaf Pinon",
    "Ceded by Mexico 1848,Org. 1861;Las Vegas,Mormon Station,Virginia City",
    "Comstock Lode,Newlands Ir. Proj.,Tonopah",
    // 37
    "Nebraska", "6", "Lincoln", "03/01/1867", "36 (1,598)", "15 (77,227)", "Cornhusker",
    "Western Meadowlark/Goldenrod/Cottonwood",
    "LA Purch 1803,Lewis & Clark 1804,Kansas-Nebraska Act 1854,Org. 1854",
    "Oregon & Mormon Trails,Homestead Act 1862,Arbor Day,Boys Town",
    // 38
    "Colorado", "7", "Denver", "08/01/1876", "26 (3,267)", " 8 (104,247)", "Centennial",
    "Lark Bunting/Rocky Mountain Columbine/Colorado Blue Spruce",
    "LA Purch 1803,Pike 1806,Ceded by Mexico 1848,Org. 1861",
    "Pike's Peak gold rush 1858,Leadville silver,Mesa Verde,Denver Mint",
    // 39
    "North Dakota", "6", "Bismarck", "11/02/1889", "46 (679)", "17 (70,665)", "Peace Garden",
    "Western Meadowlark/Wild Prairie Rose/American Elm", "LA Purch 1803,Org.1861",
    "Selkirk,Pembina,Nonpartisan League",
    // 40
    "South Dakota", "6", "Pierre", "11/02/1889", "45 (708)", "16 (77,047)", "Coyote or Sunshine",
    "Ring-necked Pheasant/Pasqueflower/Black Hills Spruce",
    "Verendrye plate 1743,LA Purch 1803,Org. 1861",
    "Black Hills gold 1874,Deadwood,Wounded Knee 1890,Mount Rushmore",
    // 41
    "Montana", "7", "Helena", "11/8/1889", "44 (819)", " 4 (147,138)", "Treasure or Big Sky",
    "Western Meadowlark/Bitterroot/Ponderosa Pine",
    "LA Purch 1803,Lewis & Clark 1805,Bannack gold 1862,Org. 1864",
    "Little Bighorn 1876,Chief Joseph 1877,Butte copper",
    // 42
    "Washington", "9", "Olympia", "11/11/1889", "20 (4,463)", "20 (68,192)", "Evergreen",
    "Willow Goldfinch/Coast Rhododendron/Western Hemlock",
    "Gray & Vancouver 1792,Lewis & Clark 1805,Oregon Treaty 1846",
    "Org. 1853,Whitman Mission,Grand Coulee Dam 1941,Hanford",
    // 43
    "Idaho", "7", "Boise", "07/03/1890", "41 (1,003)", "13 (83,557)", "Gem",
    "Mountain Bluebird/Syringa/Western White Pine",
    "Lewis & Clark 1805,Oregon Treaty 1846,Orofino gold 1860,Org. 1863",
    "Nez Perce War 1877,Sun Valley,first nuclear power 1951",
    // 44
    "Wyoming", "7", "Cheyenne", "07/10/1890", "50 (507)", " 9 (97,914)", "Equality",
    "Meadowlark/Indian Paintbrush/Cottonwood",
    "LA Purch 1803,Ft. Laramie 1834,Org. 1868,women vote 1869",
    "Yellowstone first National Park 1872,Devils Tower,Oregon Trail",
    // 45
    "Utah", "7", "Salt Lake City", "01/04/1896", "35 (1,665)", "11 (84,916)", "Beehive",
    "Sea Gull/Sego Lily/Blue Spruce",
    "Escalante 1776,Mormons-Salt Lake 1847,Ceded by Mexico 1848,Org. 1850",
    "Golden Spike-Promontory 1869,Brigham Young,Bryce,Zion",
    // 46
    "Oklahoma", "8", "Oklahoma City", "11/16/1907", "25 (3,305)", "18 (69,919)", "Sooner",
    "Scissor-tailed Flycatcher/Mistletoe/Redbud",
    "LA Purch 1803,Indian Territory 1830s,Trail of Tears,Org. 1890",
    "Land Run 1889,Sooners,Cherokee Strip Run 1893,oil boom",
    // 47
    "New Mexico", "8", "Santa Fe", "01/06/1912", "37 (1,479)", " 5 (121,666)",
    "Land of Enchantment", "Roadrunner/Yucca/Pinon",
    "Coronado 1540,Santa Fe 1610,Pueblo Revolt 1680,Ceded by Mexico 1848",
    "Org. 1850,Gadsden Purch 1853,Billy the Kid,first A-bomb 1945",
    // 48: population rank 27 stays although states 46 and 38 (ranks 25, 26) had a little fewer
    // people by the 1986 estimate; the rank and the figure are both kept as given.
    "Arizona", "8", "Phoenix", "02/14/1912", "27 (3,317)", " 6 (113,909)", "Grand Canyon",
    "Cactus Wren/Saguaro blossom/Palo Verde",
    "Oraibi oldest community 1100s,Ceded by Mexico 1848,Org. 1863",
    "Bonanza silver strike 1876, Roosevelt Dam, Grand Canyon",
    // 49
    "Alaska", "9", "Juneau", "01/03/1959", "49 (534)", " 1 (586,412)", "Last Frontier",
    "Willow Ptarmigan/Forget-me-not/Sitka Spruce",
    "Bering 1741,Russian America,Seward's Purch 1867,Org. 1912",
    "Juneau gold 1880,Alaska Highway 1942,Prudhoe Bay oil,Pipeline 1977",
    // 50
    "Hawaii", "9", "Honolulu", "08/21/1959", "39 (1,062)", "47 (6,450)", "Aloha",
    "Hawaiian Goose/Hibiscus/Kukui or Candlenut",
    "Polynesians,Cook 1778,Kamehameha unites islands 1810,Republic 1894",
    "Annexed 1898,Org. 1900,Pearl Harbor 1941",
    // Region names.
    "New England", "Mid-Atlantic", "Appalachian", "Southeast", "Great Lakes", "Midwest",
    "Mountain", "Southwest", "Pacific",
    // Postal codes, in alphabetical order of the state names.
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
    "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY",
    "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV",
    "WI", "WY"};
// clang-format on

// The list as the program carries it, packed at compile time: the texts one after another and
// a byte for the length of each, where a string view takes eight (a pointer and a length).
constexpr std::size_t kTextLength = [] {
  // Adds up the characters of all items, because the size of an array member must be a constant
  // known before PackedItems is defined. This sum and the copying in kPacked walk the same kItems,
  // so an edited text resizes the store by itself and no total is kept by hand: turning "Good"
  // into "Very Good" adds 5.
  std::size_t length = 0;
  // A view's size leaves out the terminating zero: "Wonderful" and "Too Bad" add 9 and 7, and the
  // store holds them as 16 adjoining characters. The compiler rejects too many items for the array
  // but accepts too few; slots left unfilled would be empty views and add 0.
  for (const std::string_view item : kItems) length += item.size();
  return length;
}();

// The two arrays belong together: the lengths are the only marks of where one text ends and the
// next begins. Entry n of lengths describes item n of kItems, and the sum of all entries equals
// the size of text. Keeping lengths rather than starting positions is what lets an entry fit in
// one byte, since the positions run far past 255; the price is the adding up in BuiltInItem.
struct PackedItems {
  // Sized to the exact character, with no zero after the last text, so it cannot be read as a C
  // string.
  std::array<char, kTextLength> text{};
  // One entry more than the item count, as in kItems, so that item numbers index it without
  // shifting.
  std::array<std::uint8_t, kBuiltInItemCount + 1> lengths{};
};

// Evaluated by the compiler, since a constexpr variable needs a constant initialiser. The finished
// arrays are in place before any code runs, so BuiltInItem needs no start-up step and can be
// called even while other static objects are being constructed.
constexpr PackedItems kPacked = [] {
  // Relies on the {} initialisers of PackedItems: a constexpr result may not contain members left
  // without a value.
  PackedItems packed;
  // Write position in the whole store, set once and not reset between items. It ends at
  // kTextLength, as the loops copy exactly the characters counted there.
  std::size_t at = 0;
  // Goes up from slot 0 in list order. BuiltInItem depends on this order when it adds the lengths
  // in front of an item to find its start.
  for (std::size_t item = 0; item < kItems.size(); ++item) {
    // Each text goes directly behind the one before it: if "Wonderful" starts at s, "Too Bad"
    // starts at s + 9 and "Good" at s + 16. Writing past the end of the store would not be a
    // constant expression, so it would stop the build.
    for (const char c : kItems[item]) packed.text[at++] = c;
    // Reaching the throw means the initialiser is no constant expression, so a text of 256
    // characters or more fails the build and nothing is thrown at run time. The test must stay
    // ahead of the cast below: in a byte 256 would become 0, the item would read as empty and
    // every later item would start 256 characters too early. A text of exactly 255 still fits.
    if (kItems[item].size() > 255) throw "an item longer than its length can tell";
    packed.lengths[item] = static_cast<std::uint8_t>(kItems[item].size());
  }
  return packed;
}();

}  // namespace

// Returns a string of its own, which the caller can change without touching the packed list. Field
// f (1 to 10) of state s, counted in record order, is item 20 + (s - 1) * 10 + f: Alabama is the
// 22nd record, so its name is item 231 and its capital, field 3, item 233. Region r is item 520 +
// r, so Delaware's "2" leads to item 522, "Mid-Atlantic". The postal codes run by state name
// instead: Alabama's is item 530, not 551.
std::string BuiltInItem(int item) {
  // The loaders never read outside the list; should one ever do so, it gets an empty text rather
  // than memory beyond the list.
  if (item < 1 || item > kBuiltInItemCount) return "";
  // The start is not stored anywhere but worked out anew on each call, so the cost grows with the
  // item number: item 579 adds 579 lengths, and reading items 1 to 579 one by one adds 167,910. A
  // caller that needs a text repeatedly does better to keep the string.
  std::size_t start = 0;
  // Stops before the item itself, whose own length marks its end and not its start. For item 3,
  // "Good", it adds slots 0 to 2; with <= the start would land on item 4 and the result would be
  // "No G".
  for (int before = 0; before < item; ++before) {
    // The bytes are summed in a size_t, so the total can pass 255 without wrapping. The index cast
    // cannot meet a negative number, because before counts up from 0.
    start += kPacked.lengths[static_cast<std::size_t>(before)];
  }
  // Needs the constructor with pointer and length: the next item follows without a zero between,
  // so a string built from the pointer alone would run on into it. For item 21, "Delaware", the
  // length 8 ends the copy just before the "2" of the region field. The last item ends exactly at
  // kTextLength, so its copy takes the final character of the store and no more.
  return std::string(kPacked.text.data() + start, kPacked.lengths[static_cast<std::size_t>(item)]);
}

}  // namespace volandra
