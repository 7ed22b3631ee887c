# Writes the page's colours from the program's table of them (HEADER, src/machine/pc_colours.h):
# the classes f0 to f15 and b0 to b7 of the screen's runs into CSS, and the sixteen values for
# high contrast into JS. Run with cmake -P.
file(READ ${HEADER} header)
string(REGEX MATCH "kPcColours = {[^}]*}" table "${header}")
string(REGEX MATCHALL "0x[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]" colours
       "${table}")
list(LENGTH colours count)
if(NOT count EQUAL 16)
  message(FATAL_ERROR "${HEADER}: ${count} colours in kPcColours, not 16")
endif()
set(note "Written by the build from src/machine/pc_colours.h; change that table, not this file.")
set(css "/* ${note} */\n/* The PC's sixteen colours. */\n")
set(values "")
set(n 0)
foreach(colour ${colours})
  string(SUBSTRING ${colour} 2 6 rgb)
  string(TOLOWER ${rgb} rgb)
  string(APPEND css ".f${n} { color: #${rgb}; }\n")
  if(n LESS 8)
    string(APPEND css ".b${n} { background: #${rgb}; }\n")
  endif()
  string(APPEND values "0x${rgb}, ")
  math(EXPR n "${n} + 1")
endforeach()
string(REGEX REPLACE ", $" "" values "${values}")
file(WRITE ${CSS}.new "${css}")
file(WRITE ${JS}.new "'use strict';
// ${note}
var Volandra = Volandra || {};

// The PC's sixteen colours, by colour number, as 0xRRGGBB.
Volandra.PC_COLOURS = [${values}];
")
file(RENAME ${CSS}.new ${CSS})
file(RENAME ${JS}.new ${JS})
