# `cmake --install build --prefix P` and `cpack -G DEB`: the game as an application of the
# desktop, found through its menu. The program finds its data at ../share/tether/assets from its
# own folder, whatever the working directory; settings stay in the per-user folder.
include(GNUInstallDirs)
set(TETHER_APP_ID "io.github.tether.Tether" CACHE STRING "The application's id (desktop entry, icons, AppStream)")
set(TETHER_HOMEPAGE "https://tether.invalid" CACHE STRING "The game's web page, for AppStream")
set(TETHER_SCREENSHOTS_URL "${TETHER_HOMEPAGE}/docs/shots" CACHE STRING
  "Where docs/shots is published, for the screenshots AppStream shows")
set(DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)

install(TARGETS tether RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The source assets, then what the build made: the level scenes and the meshes they share.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tether/assets)
get_property(level_scenes GLOBAL PROPERTY TETHER_LEVEL_SCENES)
install(FILES ${level_scenes} DESTINATION ${CMAKE_INSTALL_DATADIR}/tether/assets/scenes)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/meshes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tether/assets/meshes)

# The menu entry names the program by its full installed path, known only when installing.
configure_file(${PROJECT_SOURCE_DIR}/app/desktop/tether.desktop.in ${DESKTOP_DIR}/entry.in @ONLY)
install(CODE "
  file(READ \"${DESKTOP_DIR}/entry.in\" entry)
  string(REPLACE \"TETHER_INSTALLED_PROGRAM\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tether\" entry \"\${entry}\")
  set(applications \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  message(STATUS \"Installing: \${applications}/${TETHER_APP_ID}.desktop\")
  file(WRITE \"\${applications}/${TETHER_APP_ID}.desktop\" \"\${entry}\")
")
configure_file(${PROJECT_SOURCE_DIR}/app/desktop/tether.metainfo.xml.in ${DESKTOP_DIR}/${TETHER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${DESKTOP_DIR}/${TETHER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon in every size of the hicolor theme, drawn by the game's icon code.
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icon_files)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${DESKTOP_DIR}/icon-${size}.png)
  install(FILES ${DESKTOP_DIR}/icon-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TETHER_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND tether_app_icons ${DESKTOP_DIR} ${icon_sizes}
  DEPENDS tether_app_icons
  COMMENT "The desktop's icons"
  VERBATIM)
add_custom_target(tether_desktop_icons ALL DEPENDS ${icon_files})

# cpack -G DEB: a package for Debian 12, its libraries found by dpkg-shlibdeps, the fonts named.
set(CPACK_PACKAGE_NAME tether)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tether's developers <tether@tether.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A puzzle of hooks that slide out of a sculpture")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei")
include(CPack)
