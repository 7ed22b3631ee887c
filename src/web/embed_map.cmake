# Writes the page (OUT) from index.html (PAGE), the states' paths of the map (MAP, an SVG file)
# put in place of the line "<!-- state paths -->" inside the page's own <svg> element. Run with
# cmake -P.
file(READ ${PAGE} page)
file(READ ${MAP} map)
# The map file's root element gives way to the page's, which carries the map's accessible name.
string(REGEX REPLACE "^<svg[^>]*>\n" "" paths "${map}")
string(REGEX REPLACE "</svg>\n*$" "" paths "${paths}")
string(FIND "${page}" "<!-- state paths -->\n" place)
if(place EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no line <!-- state paths -->")
endif()
string(REPLACE "<!-- state paths -->\n" "${paths}" page "${page}")
file(WRITE ${OUT}.new "${page}")
file(RENAME ${OUT}.new ${OUT})
