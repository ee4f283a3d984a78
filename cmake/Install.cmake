# Installing the game like a desktop program: the binary under bin/, the
# content under share/hearthglow/ (found by the game relative to its binary),
# the launcher entry, its icon at the usual sizes and the AppStream metadata;
# and a Debian package of all of it through CPack (scripts/package).

include(GNUInstallDirs)

set(HEARTHGLOW_APP_ID org.hearthglow.Hearthglow)
set(HEARTHGLOW_PACKAGING ${CMAKE_SOURCE_DIR}/packaging/linux)

install(TARGETS hearthglow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hearthglow/assets)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES ${HEARTHGLOW_PACKAGING}/${HEARTHGLOW_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HEARTHGLOW_PACKAGING}/${HEARTHGLOW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HEARTHGLOW_PACKAGING}/${HEARTHGLOW_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The PNG icons are drawn from the SVG at build time, so only the SVG is kept.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(icon_pngs)
  foreach(size 16 24 32 48 64 128 256 512)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${HEARTHGLOW_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${HEARTHGLOW_PACKAGING}/${HEARTHGLOW_APP_ID}.svg
      DEPENDS ${HEARTHGLOW_PACKAGING}/${HEARTHGLOW_APP_ID}.svg
      COMMENT "Drawing the ${size}px icon")
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(hearthglow_icons ALL DEPENDS ${icon_pngs})
else()
  message(WARNING "rsvg-convert not found: the installed game has only the SVG icon")
endif()

set(CPACK_PACKAGE_NAME hearthglow)
set(CPACK_PACKAGE_VENDOR "The Hearthglow developers")
set(CPACK_PACKAGE_CONTACT "The Hearthglow developers <games@hearthglow.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Side-view village-survival game around a central fire")
set(CPACK_PACKAGE_DESCRIPTION "A settlement grows around a central fire: wanderers join and take jobs, monsters attack every night, explorers find cities to trade with, parties raid a dungeon, and the long goal is to raise a titan and beat a dragon.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://hearthglow.org/)
# The libraries the binary links come from dpkg-shlibdeps; the fonts it
# finds through fontconfig must be named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk")
include(CPack)
