# korvel_layer(NAME [PUBLIC libraries...] [PRIVATE libraries...])
#
# Makes the library korvel_NAME of every source under src/NAME, and the program PROGRAM of its main.cpp.
#
# A static library links even when it calls what it does not name, so each layer also gets korvel_NAME_walls: a
# program of the whole library and of the libraries named here alone. A call into a layer above fails to link there.
function(korvel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PROGRAM" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources MATCHES "\\.cpp")
        add_library(korvel_${name} INTERFACE)
        target_link_libraries(korvel_${name} INTERFACE ${ARG_PUBLIC})
        return()
    endif()

    add_library(korvel_${name} STATIC ${sources})
    target_include_directories(korvel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(korvel_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    set_target_properties(korvel_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)

    add_executable(korvel_${name}_walls ${PROJECT_SOURCE_DIR}/cmake/walls.cpp)
    target_link_libraries(korvel_${name}_walls PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,korvel_${name}>")
    set_target_properties(korvel_${name}_walls PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/walls)

    if(ARG_PROGRAM AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/main.cpp)
        add_executable(${ARG_PROGRAM} ${name}/main.cpp)
        target_link_libraries(${ARG_PROGRAM} PRIVATE korvel_${name} ${ARG_PRIVATE})
    endif()
endfunction()
