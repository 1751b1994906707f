# pacelot_place_hot_functions(TARGET LIST LINK_OPTIONS option...) links TARGET with the
# functions named in LIST (one symbol a line, as bench/desktop/hot-functions.sh writes it)
# placed together at the front of its code: running them then touches a few 64 KB windows
# of the file instead of nearly all (the kernel maps the pages around each fault). The
# linker's own default script, as it would link TARGET with LINK_OPTIONS, gets them listed
# first in its .text; everything else lies where it lay, and a name the program no longer
# has matches nothing. A linker whose script has no such place links TARGET as before.
function(pacelot_place_hot_functions target list)
    cmake_parse_arguments(ARG "" "" "LINK_OPTIONS" ${ARGN})
    target_link_options(${target} PRIVATE ${ARG_LINK_OPTIONS})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${ARG_LINK_OPTIONS} -Wl,--verbose -x c++
                            /dev/null -o /dev/null
                    OUTPUT_VARIABLE verbose ERROR_QUIET RESULT_VARIABLE ignored)
    set(rule "*(.text.unlikely .text.*_unlikely .text.unlikely.*)")
    string(FIND "${verbose}" "==================================================" first)
    string(FIND "${verbose}" "${rule}" at)
    if(first LESS 0 OR at LESS 0)
        message(STATUS "${target}: the linker's script has no .text rule to order; linked as is")
        return()
    endif()
    string(SUBSTRING "${verbose}" ${first} -1 script)
    string(REGEX REPLACE "^=+\n" "" script "${script}")
    string(FIND "${script}" "==================================================" last)
    string(SUBSTRING "${script}" 0 ${last} script)

    file(STRINGS ${list} functions)
    list(TRANSFORM functions PREPEND "    *(.text.")
    list(TRANSFORM functions APPEND ")")
    list(JOIN functions "\n" hot)
    # Start-up code, the C run time's included, runs at every start: it goes beside them.
    set(startup "*(.text.startup .text.startup.*)\n    *crt1.o(.text) *crtbegin*.o(.text)")
    string(REPLACE "${rule}" "${hot}\n    ${startup}\n    ${rule}" script "${script}")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}-hot-functions.ld)
    file(CONFIGURE OUTPUT ${output} CONTENT "${script}" @ONLY)
    target_link_options(${target} PRIVATE -Wl,-T,${output})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${output})
endfunction()
