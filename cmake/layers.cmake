# korvel_layer(NAME [PUBLIC libraries...] [PRIVATE libraries...])
#
# Makes the library korvel_NAME of every source under src/NAME, and the program PROGRAM of its main.cpp.
function(korvel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PROGRAM" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources MATCHES "\\.cpp")
        add_library(korvel_${name} INTERFACE)
        return()
    endif()

    add_library(korvel_${name} STATIC ${sources})
    target_include_directories(korvel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(korvel_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    set_target_properties(korvel_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)

    if(ARG_PROGRAM AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/main.cpp)
        add_executable(${ARG_PROGRAM} ${name}/main.cpp)
        target_link_libraries(${ARG_PROGRAM} PRIVATE korvel_${name} ${ARG_PRIVATE})
    endif()
endfunction()
