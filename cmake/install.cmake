# What `cmake --install` puts in place, and the Debian package made from the same rules.
#
# A user's install puts the program in bin/; the package puts it in /usr/games, as Debian does
# with games and educational programs. Both find the data in ../share from there.

install(TARGETS volandra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT user_program)
install(TARGETS volandra RUNTIME DESTINATION games COMPONENT package_program EXCLUDE_FROM_ALL)
install(FILES docs/volandra.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT data)
install(FILES docs/test-files.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT data)
install(DIRECTORY samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/volandra/samples COMPONENT data)
install(FILES docs/volandra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT data)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME volandra)
set(CPACK_PACKAGE_VENDOR "the VOLANDRA authors")
set(CPACK_PACKAGE_CONTACT "the VOLANDRA authors <volandra@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# One package holding the package's own program location and the data.
set(CPACK_COMPONENTS_ALL package_program data)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sound and printing libraries are opened at their first use, so they are not linked: without
# them the program runs silent and reports the printer not ready.
set(recommends)
if(VOLANDRA_WITH_ALSA)
  list(APPEND recommends libasound2)
endif()
if(VOLANDRA_WITH_CUPS)
  list(APPEND recommends libcups2)
endif()
string(JOIN ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS ${recommends})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Seven quizzes with hints and reviews, a paged review of every state, a search
of the built-in facts, and multiple-choice tests that teachers can take on
screen, print, or write as shuffled exam forms with answer keys.")
include(CPack)
