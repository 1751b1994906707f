# pacelot_resource_module(OUTPUT RCFILE [TARGET name] [DEPENDS file...]) builds the
# resource-only PE library OUTPUT from the resource script RCFILE (UTF-8): the resource
# compiler makes a COFF object, the linker a DLL with no entry point and no code to run.
# Every file under the script's folder counts as an input (pictures, headers), as do the
# DEPENDS files. TARGET names a target that builds the library with `all`.
include_guard(GLOBAL)

find_program(PACELOT_WINDRES x86_64-w64-mingw32-windres REQUIRED)
find_program(PACELOT_PE_LD x86_64-w64-mingw32-ld REQUIRED)
find_program(PACELOT_RC_CPP cpp REQUIRED)

function(pacelot_resource_module output rcfile)
    cmake_parse_arguments(ARG "" "TARGET" "DEPENDS" ${ARGN})
    get_filename_component(rcfile ${rcfile} ABSOLUTE)
    get_filename_component(rcdir ${rcfile} DIRECTORY)
    get_filename_component(name ${output} NAME_WE)
    get_filename_component(outdir ${output} DIRECTORY)
    set(object ${CMAKE_CURRENT_BINARY_DIR}/${name}.res.o)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${rcdir}/*)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
        # Input in UTF-8 (code page 65001); the plain C preprocessor, since there is no
        # cross compiler to do it.
        COMMAND ${PACELOT_WINDRES} --codepage=65001 --preprocessor=${PACELOT_RC_CPP}
                --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
                -I ${rcdir} -I ${CMAKE_SOURCE_DIR} -i ${rcfile} -O coff -o ${object}
        COMMAND ${PACELOT_PE_LD} --dll -e 0 --no-seh -s -o ${output} ${object}
        DEPENDS ${rcfile} ${inputs} ${ARG_DEPENDS}
        WORKING_DIRECTORY ${rcdir}
        COMMENT "Building resource module ${output}"
        VERBATIM)
    if(ARG_TARGET)
        add_custom_target(${ARG_TARGET} ALL DEPENDS ${output})
    endif()
endfunction()
