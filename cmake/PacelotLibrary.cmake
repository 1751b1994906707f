# pacelot_library(NAME [FOLDERS folder...] DEPENDS lib...) makes the static library NAME from
# every .cpp file of the calling folder (a subfolder with a CMakeLists.txt of its own is a
# library of its own), or of the FOLDERS named from the source root.
function(pacelot_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
    set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(ARG_FOLDERS)
        set(patterns ${ARG_FOLDERS})
        list(TRANSFORM patterns PREPEND ${CMAKE_SOURCE_DIR}/)
        list(TRANSFORM patterns APPEND /*.cpp)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# pacelot_test(NAME DEPENDS lib...) makes the GoogleTest program tests_NAME from every .cpp
# file of the calling folder and registers it with CTest as NAME.
function(pacelot_test name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(tests_${name} ${sources})
    target_link_libraries(tests_${name} PRIVATE ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
    add_test(NAME ${name} COMMAND tests_${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600
        ENVIRONMENT "PACELOT_APP_DIR=${PACELOT_APP_DIR}")
endfunction()

# pacelot_add_subfolders() adds every direct subfolder of the calling folder that has a
# CMakeLists.txt, in name order.
function(pacelot_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
