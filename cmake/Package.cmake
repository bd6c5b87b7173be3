# The Debian package: `cpack -G DEB` in a build folder (scripts/package-deb.sh does it and checks
# the result) writes farmstead_<version>_<arch>.deb with the game under /usr. The package leaves
# out the copies of the DejaVu faces that a plain install carries and depends on Debian's
# fonts-dejavu-core instead (the game looks in the system's font folder after its own); the
# shared-library dependencies are worked out by dpkg-shlibdeps. The game itself goes to /usr/games.
set(CPACK_PACKAGE_NAME farmstead)
set(CPACK_PACKAGE_VENDOR "the Farmstead developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual farm game for touch screens")
set(CPACK_PACKAGE_DESCRIPTION
    "Grow a farm and play its mini-games: buy fields, barns and a dairy, deliver\n"
    "milk, cheese, wheat and vegetables, and play a short mini-game for each of\n"
    "them to earn coins for the next building. Plays in a window with the mouse\n"
    "as a finger.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Farmstead developers <farmstead@users.noreply.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The Japanese face, shown only while the game is in Japanese (without it those texts are not
# drawn and the game goes on): installed with the game unless the system declines recommends.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Everything but the bundled faces, in one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_games.cmake)
include(CPack)
