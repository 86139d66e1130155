# The compiler, its warnings and the sanitizers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Korvel needs clang 19 or later: g++ 12 frees temporaries inside co_await twice. "
                        "Run tools/setup, then configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers that leave members at their defaults are our way of naming arguments.
add_compile_options(-Wall -Wextra -Werror -Wimplicit-fallthrough -Wnon-virtual-dtor
                    -Wno-missing-designated-field-initializers)
# A lambda that forwards a task says so with [[clang::coro_wrapper]], which only C++23 places before its parameters.
add_compile_options(-Wno-c++23-lambda-attributes)
add_compile_definitions(_GLIBCXX_ASSERTIONS QT_NO_KEYWORDS)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

set(KORVEL_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(KORVEL_SANITIZERS)
    add_compile_options(-fsanitize=${KORVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KORVEL_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
