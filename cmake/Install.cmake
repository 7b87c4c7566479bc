# What `cmake --install` puts under the prefix, and the Debian package CPack
# makes of it (scripts/package): the programs in bin/, the desktop entry, the
# icon in the hicolor sizes, the English translation and the manual pages.
# The game needs nothing else at run time: its sounds, tunes, pictures and
# names are built into it, and the music's sound font comes from the system.
include(GNUInstallDirs)
# Installing and packaging need the programs and the manual pages alone, so
# they do not wait for the tests and benchmarks to build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS turvel-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NOT TURVEL_WITH_QT)
  return()
endif()
install(TARGETS turvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/turvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Where src/ui/text/Translation.cpp looks for it beside bin/.
install(FILES ${TURVEL_QM_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/turvel/translations)

# assets/icons/turvel-<n>.png is the n x n icon.
file(GLOB TURVEL_ICONS ${PROJECT_SOURCE_DIR}/assets/icons/turvel-*.png)
foreach(icon IN LISTS TURVEL_ICONS)
  string(REGEX REPLACE ".*/turvel-([0-9]+)\\.png$" "\\1" size ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME turvel.png)
endforeach()

# Manual pages get the version, and go compressed as Debian keeps them; -n
# leaves the time out, so the same page always gives the same bytes.
set(TURVEL_MAN_PAGES)
foreach(page turvel.6 turvel-sim.6)
  configure_file(${PROJECT_SOURCE_DIR}/dist/man/${page} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/man/${page} > ${compressed}
    DEPENDS ${CMAKE_BINARY_DIR}/man/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND TURVEL_MAN_PAGES ${compressed})
endforeach()
add_custom_target(turvel_man_pages ALL DEPENDS ${TURVEL_MAN_PAGES})
install(FILES ${TURVEL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME turvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football club manager for one player")
# The long description below the summary line; CPack indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Pick one of 32 clubs in two leagues and a cup and lead it from 2001 to
2011: the starting eleven, training, tactics, transfers, finances and the
stadium. Your own matches are shown as a small live animation with sound
and music. The interface is in Russian or English, as the locale asks.

turvel-sim plays the same game from the command line.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Turvel developers <turvel@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The shared libraries' packages (Qt 6, FluidSynth, the C++ runtime) are
# found by dpkg-shlibdeps; the sound font the music plays with is a file,
# which it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | sf2-soundfont-gm")
include(CPack)
