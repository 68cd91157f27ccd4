# make package: a Debian package of what cmake --install puts in place, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexmera)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Lexmera support <support@lexmera.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.lexmera.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary trainer with a learning diary")
# Debian's control file wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Lexmera keeps units of words and phrases for several people who share a"
    "computer, each with a password. Units are built in an editor, learnt card by"
    "card and tested by typing the meanings; every test is graded and logged."
    "The assistant in the notification area keeps a diary of learning"
    "appointments and captures words from the clipboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installing through DESTDIR lets the autostart entry reach /etc rather than /usr/etc.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps. The plugins Qt loads at run
# time ship on Debian in packages of libraries the programs link, so shlibdeps names them:
# the xcb platform plugin in libqt6gui6, the SVG image and icon plugins in libqt6svg6,
# the media backend in libqt6multimedia6. What it cannot see: Qt's own texts, and the
# font the windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")
# Speech goes through speech-dispatcher's plugin; without it the programs stay silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-speech-speechd-plugin")
# A file below /etc is the administrator's: dpkg keeps a changed one on upgrades.
file(WRITE ${CMAKE_BINARY_DIR}/debian/conffiles "/etc/xdg/autostart/lexmera-assistant.desktop\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/conffiles)
include(CPack)
