# Installation: the application folder (the program with its language modules and help
# pages, which it finds beside itself) under <prefix>/lib/pacelot, a `pacelot` launcher in
# <prefix>/bin, the desktop entry and the icon under <prefix>/share.
#
#   cmake --install build --prefix ~/.local
include(GNUInstallDirs)

set(PACELOT_INSTALL_APP_DIR ${CMAKE_INSTALL_LIBDIR}/pacelot)

if(TARGET pacelot)
    install(TARGETS pacelot RUNTIME DESTINATION ${PACELOT_INSTALL_APP_DIR})
    install(DIRECTORY ${PACELOT_APP_DIR}/ DESTINATION ${PACELOT_INSTALL_APP_DIR}
        FILES_MATCHING PATTERN "Pacelot_*.dll" PATTERN "help_*.htm")

    # The launcher is a relative link, so the installed tree can move (DESTDIR, packaging);
    # the program resolves it and finds its folder.
    file(RELATIVE_PATH launcher_target /prefix/${CMAKE_INSTALL_BINDIR}
        /prefix/${PACELOT_INSTALL_APP_DIR}/pacelot)
    install(CODE "
        set(launcher \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pacelot\")
        message(STATUS \"Installing: \${launcher} -> ${launcher_target}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(REMOVE \"\${launcher}\")
        file(CREATE_LINK \"${launcher_target}\" \"\${launcher}\" SYMBOLIC)
    ")

    install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/pacelot.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/pacelot.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
endif()
