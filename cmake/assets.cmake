# Packs assets/, the screens' QML and the stand-in's data into korvel.rcc beside the programs.
#
# The pack is mapped into memory at start-up, not linked in, so a changed picture or layout needs no compiler.
function(korvel_pack_assets)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/* src/*.qml src/*/qmldir src/standin/data/*)
    set(entries "")
    foreach(file IN LISTS files)
        string(APPEND entries "<file alias=\"${file}\">${PROJECT_SOURCE_DIR}/${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT korvel.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")

    add_custom_command(OUTPUT korvel.rcc
        COMMAND Qt6::rcc --binary --no-compress korvel.qrc -o korvel.rcc.new
        COMMAND ${CMAKE_COMMAND} -E rename korvel.rcc.new korvel.rcc
        DEPENDS ${files} ${CMAKE_BINARY_DIR}/korvel.qrc)
    add_custom_target(korvel_assets ALL DEPENDS korvel.rcc)
endfunction()
