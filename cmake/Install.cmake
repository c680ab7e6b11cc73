# Installing the game (`cmake --install`) and its Debian package (CPack, from
# the same rules). The layout follows the FHS; docs/install.md explains it:
#   lib/verbolix/          Game, setup, Prefs (programs no one starts by hand)
#   share/verbolix/        the read-only data directory
#   bin/verbolix           gives each user a game folder of their own and
#                          starts the launcher there
#   share/applications/, share/metainfo/, share/icons/hicolor/   desktop files
# Nothing is written under the prefix at run time: the programs work in the
# user's game folder, which links to the installed files.
include(GNUInstallDirs)

set(VERBOLIX_VERSION 1.0)
# Reverse-DNS name of the application, from the maker's configured host.
set(VERBOLIX_APP_ID org.example.quillworks.Verbolix)
# The product's own site (the launcher's configuration) publishes the
# screenshots that the package also ships in share/verbolix/screenshots/.
set(VERBOLIX_HOMEPAGE https://www.verbolix.example.net/)
set(VERBOLIX_SCREENSHOT_URL https://www.verbolix.example.net/screenshots)

# Not CMAKE_INSTALL_LIBDIR: Debian's multiarch lib folder is for libraries.
set(_programs lib/verbolix)
set(_data ${CMAKE_INSTALL_DATADIR}/verbolix)
set(_desktop ${CMAKE_BINARY_DIR}/desktop)

install(TARGETS Game setup Prefs RUNTIME DESTINATION ${_programs})

# The data directory as the 'data' target builds it, less the programs and
# whatever the programs wrote into it when run from the build folder: the
# saves and their temporaries are each user's, never the package's.
install(DIRECTORY ${VERBOLIX_DATA_DIR}/ DESTINATION ${_data}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  REGEX "^${VERBOLIX_DATA_DIR}/(Game|setup|Prefs)$" EXCLUDE
  REGEX "/public/Verbolix\\.setup(\\.bak)?$" EXCLUDE
  REGEX "/public/player[0-9]+\\.png(_bak)?$" EXCLUDE
  REGEX "/texte/(Verbolix\\.prefs|scores_niveaux\\.txt|scores_temps\\.txt|ficTmp\\.html)$" EXCLUDE
  REGEX "/(setup|prefs|scores)\\.txt$" EXCLUDE
  REGEX "^${VERBOLIX_DATA_DIR}/(fichier\\.lpm|fichier\\.lsn|image\\.png|son\\.wav|joueurs_caract\\.txt|launcher\\.out)$" EXCLUDE
  REGEX "\\.tmp$" EXCLUDE)

# The command of each user, with the two installed folders relative to its
# own prefix (so the same file works under any prefix and in the package).
set(PROGRAMS ${_programs})
set(DATA ${_data})
configure_file(${CMAKE_SOURCE_DIR}/dist/verbolix.sh ${_desktop}/verbolix @ONLY)
install(PROGRAMS ${_desktop}/verbolix DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${CMAKE_SOURCE_DIR}/dist/verbolix.desktop.in ${_desktop}/${VERBOLIX_APP_ID}.desktop @ONLY)
install(FILES ${_desktop}/${VERBOLIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/dist/verbolix.metainfo.xml.in ${_desktop}/${VERBOLIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_desktop}/${VERBOLIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons at the hicolor sizes, drawn by the art kit.
add_custom_command(OUTPUT ${_desktop}/icons.stamp
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/assets/art/icons.py ${_desktop}/icons ${VERBOLIX_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${_desktop}/icons.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/icons.py ${CMAKE_SOURCE_DIR}/assets/art/common/draw.py
          ${CMAKE_SOURCE_DIR}/assets/art/common/faces.py ${CMAKE_SOURCE_DIR}/assets/art/common/palette.py
  COMMENT "Desktop icons")
add_custom_target(desktop_icons ALL DEPENDS ${_desktop}/icons.stamp)
install(DIRECTORY ${_desktop}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Screenshots of the real game for the metainfo: the built Game played on a
# virtual screen (about a minute), so they are made on request, by the
# 'screenshots' target, before installing or packaging.
set(_shots ${_desktop}/screenshots)
add_custom_target(screenshots
  COMMAND ${CMAKE_SOURCE_DIR}/dist/screenshots.sh $<TARGET_FILE:Game> ${VERBOLIX_DATA_DIR} ${CMAKE_SOURCE_DIR} ${_shots}
  DEPENDS data
  COMMENT "Screenshots of the game in ${_shots}")
install(DIRECTORY ${_shots}/ DESTINATION ${_data}/screenshots OPTIONAL)
install(CODE "
  if(NOT EXISTS \"${_shots}/level1.png\")
    message(WARNING \"no screenshots: build the 'screenshots' target before installing\")
  endif()")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verbolix)
set(CPACK_PACKAGE_VERSION ${VERBOLIX_VERSION}.0)
set(CPACK_PACKAGE_VENDOR Quillworks)
set(CPACK_PACKAGE_CONTACT "Quillworks <games@quillworks.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word game for children: spell the word in a maze")
set(CPACK_PACKAGE_DESCRIPTION "Verbolix is a single-player word game for children aged 7 to 12 and their
families: walk through a scrolling maze, pick up the letters of each level's
word in the right order and dodge the enemies and the letter thieves. Eight
levels, eight characters, twelve player profiles, high scores and eleven
interface languages. Start it with the verbolix command or from the menu.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The launcher's help button and web link open pages with xdg-open; SDL
# opens libGL.so.1 by name at run time, which the library scan cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, libgl1")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VERBOLIX_HOMEPAGE})
include(CPack)
