# Packs the shipped files beside the programs, in two packs: korvel.rcc holds assets/ and the stand-in's data, which
# the game reads itself; korvel-screens.rcc holds the screens' QML and the kit of assets/ui, which Qt reads.
#
# The packs are opened at start-up, not linked in, so a changed picture or layout needs no compiler.
function(korvel_pack NAME)
    set(entries "")
    foreach(file IN LISTS ARGN)
        string(APPEND entries "<file alias=\"${file}\">${PROJECT_SOURCE_DIR}/${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${NAME}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")

    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
    add_custom_command(OUTPUT ${NAME}.rcc
        COMMAND Qt6::rcc --binary --no-compress ${NAME}.qrc -o ${NAME}.rcc.new
        COMMAND ${CMAKE_COMMAND} -E rename ${NAME}.rcc.new ${NAME}.rcc
        DEPENDS ${sources} ${CMAKE_BINARY_DIR}/${NAME}.qrc)
endfunction()

function(korvel_pack_assets)
    file(GLOB_RECURSE screens CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} src/*.qml src/*/qmldir assets/ui/*)
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/* src/standin/data/*)
    list(FILTER assets EXCLUDE REGEX "^assets/ui/")
    korvel_pack(korvel ${assets})
    korvel_pack(korvel-screens ${screens})
    add_custom_target(korvel_assets ALL DEPENDS korvel.rcc korvel-screens.rcc)
endfunction()
