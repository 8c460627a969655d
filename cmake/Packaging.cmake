# Installation and the Debian package.
include(GNUInstallDirs)

# One id names the desktop entry, the AppStream file and the icon, so desktops can match them.
set(KUGELSTURM_APP_ID de.kugelsturm.Kugelsturm)

install(TARGETS kugelsturm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${KUGELSTURM_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES packaging/${KUGELSTURM_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES src/resources/icons/kugelsturm-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${KUGELSTURM_APP_ID}.png)
endforeach()
install(FILES src/resources/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
    RENAME ${KUGELSTURM_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kugelsturm)
set(CPACK_PACKAGE_VENDOR "Kugelsturm-Entwickler")
set(CPACK_PACKAGE_CONTACT "Kugelsturm-Entwickler <kugelsturm@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lottospiel 6 aus 49 mit Zusatzzahl simulieren")
# CPack puts the summary above this as the package's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kugelsturm simuliert das Samstagslotto 6 aus 49 mit Zusatzzahl im Zeitraffer:
bis zu zwölf Tippreihen, Ziehungen einzeln oder automatisch über bis zu
hundert Jahre, mit Gewinnklassen, Kontostand in DM und Zahlenstatistik.

A desktop simulation of the German Saturday lottery (6 out of 49 with a bonus
number): fill a ticket of up to twelve rows and draw once per click or
automatically for up to a hundred years of weekly draws.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the Qt libraries (their packages carry the platform and SVG plugins too);
# the fonts the program substitutes for its own it cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's Wayland platform is a package of its own: without it a desktop with no X server (not even
# XWayland) cannot show the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)

include(CPack)
