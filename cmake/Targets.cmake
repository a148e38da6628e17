# What every target gets: the include root, the libraries that may go anywhere, and one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

# CMake's own precompiled headers record the checkout's path, which defeats ccache. One read from standard input doesn't.
set(PRECOMPILED ${PROJECT_BINARY_DIR}/precompiled.pch)
separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
get_directory_property(options COMPILE_OPTIONS)
add_custom_command(OUTPUT ${PRECOMPILED}
  COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -DFMT_SHARED ${flags} ${options} -fpch-instantiate-templates
          -Xclang -fno-pch-timestamp -MD -MF ${PRECOMPILED}.d -o ${PRECOMPILED}
          -x c++-header - < ${CMAKE_CURRENT_LIST_DIR}/precompiled.h
  WORKING_DIRECTORY /
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/precompiled.h
  DEPFILE ${PRECOMPILED}.d)
add_custom_target(precompiled DEPENDS ${PRECOMPILED})
add_dependencies(common precompiled)
target_compile_options(common INTERFACE "SHELL:-include-pch ${PRECOMPILED}")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# Adds to `target` every source below `folder`, except a main.cpp.
function(pitwall_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# pitwall_library(<folder> [USES <targets of ours>...] [WRAPS <outside libraries>...])
# A library named after its folder. A folder without sources only hands on what it uses.
function(pitwall_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;WRAPS")
  add_library(${folder} STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
  pitwall_sources(${folder} ${folder})
  target_link_libraries(${folder} PUBLIC common ${arg_USES} PRIVATE ${arg_WRAPS})
endfunction()

# pitwall_program(<name> <main source> <libraries>...)
function(pitwall_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE common ${ARGN})
endfunction()
