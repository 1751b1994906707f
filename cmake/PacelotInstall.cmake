# Installation: the application folder (the program with its language modules and help
# pages, which it finds beside itself) under <prefix>/lib/pacelot, a `pacelot` launcher in
# <prefix>/bin, the desktop entry and the icon in every size of the icon theme under
# <prefix>/share. The `uninstall` target removes exactly what was installed, and the
# folders the installation made once they are empty.
#
#   cmake --install build --prefix ~/.local
#   cmake --build build --target uninstall
include(GNUInstallDirs)

set(PACELOT_INSTALL_APP_DIR ${CMAKE_INSTALL_LIBDIR}/pacelot)
set(PACELOT_ICON_SIZES 16 24 32 48 64 128 256)

if(TARGET pacelot)
    # Before anything is copied: the folders that do not exist yet, which uninstalling may
    # remove again. Kept across installations until an uninstallation has removed them.
    set(install_folders ${PACELOT_INSTALL_APP_DIR} ${CMAKE_INSTALL_BINDIR}
        ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size IN LISTS PACELOT_ICON_SIZES)
        list(APPEND install_folders ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(CODE "
        set(record \"${CMAKE_BINARY_DIR}/install_folders.txt\")
        set(made)
        if(EXISTS \"\${record}\")
            file(STRINGS \"\${record}\" made)
        endif()
        foreach(folder ${install_folders})
            set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
            while(NOT EXISTS \"\${path}\")
                list(APPEND made \"\${path}\")
                get_filename_component(path \"\${path}\" DIRECTORY)
            endwhile()
        endforeach()
        list(REMOVE_DUPLICATES made)
        list(JOIN made \"\\n\" lines)
        file(WRITE \"\${record}\" \"\${lines}\\n\")
    ")

    install(TARGETS pacelot RUNTIME DESTINATION ${PACELOT_INSTALL_APP_DIR})
    install(DIRECTORY ${PACELOT_APP_DIR}/ DESTINATION ${PACELOT_INSTALL_APP_DIR}
        FILES_MATCHING PATTERN "Pacelot_*.dll" PATTERN "help_*.htm")

    # The launcher is a relative link, so the installed tree can move (DESTDIR, packaging);
    # the program resolves it and finds its folder. The manifest lists it like every file.
    file(RELATIVE_PATH launcher_target /prefix/${CMAKE_INSTALL_BINDIR}
        /prefix/${PACELOT_INSTALL_APP_DIR}/pacelot)
    install(CODE "
        set(launcher \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pacelot\")
        message(STATUS \"Installing: \${launcher} -> ${launcher_target}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(REMOVE \"\${launcher}\")
        file(CREATE_LINK \"${launcher_target}\" \"\${launcher}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${launcher}\")
    ")

    install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/pacelot.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size IN LISTS PACELOT_ICON_SIZES)
        install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/pacelot-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME pacelot.png)
    endforeach()

    add_custom_target(uninstall
        COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        COMMENT "Removing what the last installation from this build installed")
endif()
