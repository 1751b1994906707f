# Removes what `cmake --install` put in place from this build folder (the current folder):
# every file and link of install_manifest.txt, then each folder that the installations
# made (install_folders.txt) once it is empty. Files the user added stay, and so do their
# folders.
set(manifest install_manifest.txt)
set(record install_folders.txt)
if(NOT EXISTS ${manifest})
    message(FATAL_ERROR "uninstall: nothing was installed from this build (no ${manifest})")
endif()

file(STRINGS ${manifest} installed)
foreach(file IN LISTS installed)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing: ${file}")
        file(REMOVE "${file}")
    endif()
endforeach()

set(made)
if(EXISTS ${record})
    file(STRINGS ${record} made)
endif()
# Deeper folders first: each pass removes those that have become empty.
list(LENGTH made passes)
foreach(pass RANGE ${passes})
    foreach(folder IN LISTS made)
        if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
            file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
            if(NOT entries)
                message(STATUS "Removing: ${folder}/")
                file(REMOVE_RECURSE "${folder}")
            endif()
        endif()
    endforeach()
endforeach()
file(REMOVE ${manifest} ${record})
