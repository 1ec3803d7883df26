# What an installation holds: the program, its help pages, the example study,
# and what the desktop needs to list the program and open a study with it.
install(TARGETS limites_blancos RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/ayuda/ DESTINATION ${DESTINO_AYUDA})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${DESTINO_EJEMPLOS})
set(escritorio ${PROJECT_SOURCE_DIR}/escritorio)
install(FILES ${escritorio}/limites-blancos.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${escritorio}/limites-blancos.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${escritorio}/limites-blancos.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME limites-blancos)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Laboratorio de control de calidad")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Límites de detección y cuantificación de un método analítico (blancos)")
set(CPACK_PACKAGE_CONTACT "Laboratorio de control de calidad <laboratorio@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_STRIP_FILES ON)
# The shared libraries the program links come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linked library shows:
#   qt6-translations-l10n  the Spanish texts of Qt's own dialogs and buttons,
#                          loaded as files at start-up;
#   fonts-liberation2      the Arial, Times New Roman and Liberation metrics
#                          the printed pages, the plot and the splash are laid
#                          out with, found through fontconfig by name;
#   fonts-urw-base35       the calligraphic face of the logotype.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2, fonts-urw-base35")
# The desktop menu, the icon cache and the type of ".w9b" files are refreshed by
# the dpkg triggers of desktop-file-utils, hicolor-icon-theme and shared-mime-info.
include(CPack)
