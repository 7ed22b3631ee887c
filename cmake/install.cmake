# What `cmake --install` puts in place, and the Debian package made from the same rules.
#
# A user's install puts the program in bin/; the Debian package (VOLANDRA_DEBIAN_PACKAGE, built by
# scripts/package) in /usr/games, as Debian does with games and educational programs. Both keep
# the data in share/games/volandra, which the program finds from where it lies.

option(VOLANDRA_DEBIAN_PACKAGE
  "Install as the Debian package: program in games/, compressed manual, copyright, changelog" OFF)
set(VOLANDRA_MAINTAINER "VOLANDRA packagers <packagers@volandra.example.org>" CACHE STRING
  "The package's Maintainer field (and its changelog's signer): the distributor's name and address")
set(VOLANDRA_HOMEPAGE "https://volandra.example.org" CACHE STRING
  "The program's home page, named by the package and the AppStream metainfo")
set(VOLANDRA_DEBIAN_RELEASE 1)

# Folders made on the way are open to everyone whatever the umask of whoever installs or builds
# the package; the files' modes are install()'s own (0644, and 0755 for programs).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(VOLANDRA_DEBIAN_PACKAGE)
  set(program_dir games)
else()
  set(program_dir ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS volandra RUNTIME DESTINATION ${program_dir})
install(FILES docs/test-files.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/games/volandra/samples)

# The desktop entry starts the program in a terminal of the size it needs. Both name the prefix
# installed to, which `cmake --install --prefix` may change after configuring: they are made at
# install time.
set(install_time ${CMAKE_CURRENT_BINARY_DIR}/install-time)
install(CODE "
  set(VOLANDRA_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${program_dir}/volandra\")
  set(VOLANDRA_LAUNCHER
      \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/volandra/volandra-terminal\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/packaging/volandra-terminal.in\"
                 \"${install_time}/volandra-terminal\" @ONLY)
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/packaging/volandra.desktop.in\"
                 \"${install_time}/volandra.desktop\" @ONLY)
")
configure_file(packaging/volandra.metainfo.xml.in org.volandra.volandra.metainfo.xml @ONLY)
install(PROGRAMS ${install_time}/volandra-terminal DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/volandra)
install(FILES ${install_time}/volandra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.volandra.volandra.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/volandra.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/volandra-48.png RENAME volandra.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# The manual's footer names the program and its version (mandoc's lint wants no .Os in the page).
add_custom_command(OUTPUT volandra.6 DEPENDS docs/volandra.6
  COMMAND sed "s/^\\.Os$/.Os VOLANDRA ${PROJECT_VERSION}/" ${CMAKE_CURRENT_SOURCE_DIR}/docs/volandra.6
          > volandra.6
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
add_custom_target(manual ALL DEPENDS volandra.6)

if(VOLANDRA_DEBIAN_PACKAGE)
  # The compilers' version notes, which Debian's own packages strip as well.
  add_custom_command(TARGET volandra POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:volandra>)
  # Debian wants the manual and the changelog compressed, without a time stamp (-n).
  configure_file(packaging/changelog.in changelog.Debian @ONLY)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/volandra.6.gz
    ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
  add_custom_command(OUTPUT ${compressed}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/volandra.6 ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
    COMMAND gzip -9nc volandra.6 > volandra.6.gz
    COMMAND gzip -9nc changelog.Debian > changelog.Debian.gz
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
  add_custom_target(compressed_docs ALL DEPENDS ${compressed})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/volandra.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES packaging/lintian-overrides RENAME volandra
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
else()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/volandra.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME volandra)
set(CPACK_PACKAGE_VENDOR "the VOLANDRA authors")
set(CPACK_PACKAGE_CONTACT "${VOLANDRA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VOLANDRA_DEBIAN_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VOLANDRA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop entry's terminal is recommended, not required: a server used over ssh needs no X11.
# Sound and printing libraries are opened at their first use, so they are not linked: without
# them the program runs silent and reports the printer not ready.
set(recommends "xterm | x-terminal-emulator")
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

# The source archive: the source tree without build folders, .git or node_modules, rooted at
# volandra-VERSION/; it is written into the build folder, which it leaves out.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME volandra-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "^${CMAKE_BINARY_DIR}/" "^${CMAKE_SOURCE_DIR}/\\\\.git(/|$)"
  "^${CMAKE_SOURCE_DIR}/build[^/]*/" "/node_modules/" "/_CPack_Packages/")
include(CPack)
