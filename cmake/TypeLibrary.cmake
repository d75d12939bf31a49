# Generates the COM header, its GUIDs and the type library from the interface definition.
find_program(WIDL ${MINGW_TRIPLE}-widl REQUIRED)
find_path(SYSTEM_IDL_DIR ocidl.idl PATHS /usr/include/wine/wine/windows /usr/include/wine/windows REQUIRED)
find_path(STDOLE_DIR stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows REQUIRED)

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})

function(generate_from_idl output mode)
    set(idl src/server/OxuVeyraUI.idl)
    add_custom_command(
        OUTPUT ${GENERATED_DIR}/${output}
        COMMAND ${WIDL} $<$<STREQUAL:${VEYRA_ARCH},x64>:-D_WIN64> -I ${SYSTEM_IDL_DIR} -L ${STDOLE_DIR}
                ${mode} -o ${GENERATED_DIR}/${output} ${idl}
        DEPENDS ${PROJECT_SOURCE_DIR}/${idl}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMAND_EXPAND_LISTS)
endfunction()

generate_from_idl(OxuVeyraUI.h -h)
generate_from_idl(Guids.cpp -u)
generate_from_idl(OxuVeyraUI.tlb -t)
add_custom_target(type_library
    DEPENDS ${GENERATED_DIR}/OxuVeyraUI.h ${GENERATED_DIR}/Guids.cpp ${GENERATED_DIR}/OxuVeyraUI.tlb)
set_source_files_properties(${GENERATED_DIR}/Guids.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
