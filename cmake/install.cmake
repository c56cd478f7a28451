# Installs as a Debian program: the game and the driver in bin/, the land and the walkthrough
# under share/wrenholt/, the desktop entry, the icons in the hicolor theme and the AppStream
# metainfo in their standard places. The binaries find the land relative to themselves, so the
# prefix can be anything. CPack makes the .deb from the same rules.
set(WRENHOLT_SHARE "${CMAKE_INSTALL_DATADIR}")
# Games go to games/, beside bin/, so share/wrenholt is as near to them as to bin/.
set(WRENHOLT_GAMES_DIR games)
install(TARGETS wrenholt-cli RUNTIME DESTINATION "${WRENHOLT_GAMES_DIR}")
if(WRENHOLT_NATIVE)
    install(TARGETS wrenholt RUNTIME DESTINATION "${WRENHOLT_GAMES_DIR}")
endif()
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/land/" DESTINATION "${WRENHOLT_SHARE}/wrenholt/land")
install(DIRECTORY "${WRENHOLT_BUILD_DATA}/site/" DESTINATION "${WRENHOLT_SHARE}/wrenholt/site")
install(DIRECTORY "${WRENHOLT_BUILD_ICONS}/" DESTINATION "${WRENHOLT_SHARE}/icons/hicolor")
install(FILES "${WRENHOLT_ICON_SVG}" DESTINATION "${WRENHOLT_SHARE}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/wrenholt.desktop" DESTINATION "${WRENHOLT_SHARE}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/wrenholt.metainfo.xml" DESTINATION "${WRENHOLT_SHARE}/metainfo")
# A Debian package's changelog is compressed, reproducibly (no name, no time in it).
set(CHANGELOG_GZ "${CMAKE_BINARY_DIR}/changelog.gz")
add_custom_command(OUTPUT "${CHANGELOG_GZ}"
    COMMAND gzip -9nc "${CMAKE_SOURCE_DIR}/app/desktop/changelog" > "${CHANGELOG_GZ}"
    DEPENDS "${CMAKE_SOURCE_DIR}/app/desktop/changelog")
add_custom_target(changelog ALL DEPENDS "${CHANGELOG_GZ}")
install(FILES "${CMAKE_SOURCE_DIR}/app/desktop/copyright" "${CHANGELOG_GZ}" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wrenholt)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Wrenholt maintainers <maintainers@wrenholt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game in a walled land")
set(CPACK_PACKAGE_DESCRIPTION "Walk between the still views of a walled land, pick things up,
work dial locks and puzzle boards, fill holders and sockets, and open the way
out. Mouse and touch; the game saves every second. Also holds wrenholt-cli,
the game without a window, driven by a script, for tests and bug reports.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The walkthrough's pictures and the land are data; the package ships its text files compressed.
set(CPACK_STRIP_FILES ON)
include(CPack)
