# Shared compile settings and the helper that makes one library per layer.

add_library(rpg_options INTERFACE)
target_compile_options(rpg_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_include_directories(rpg_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
# GCC 12 warns that string concatenations may overlap (-Wrestrict) where they cannot: a known
# false alarm of that compiler at -O2 and above, raised in optimised builds only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(rpg_options INTERFACE -Wno-restrict)
endif()
if(RPG_WERROR)
  target_compile_options(rpg_options INTERFACE -Werror)
endif()
if(RPG_SANITIZE)
  target_compile_options(rpg_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(rpg_options INTERFACE -fsanitize=address,undefined)
endif()

# rpg_layer(name DIRS dir... [EXCLUDE dir...] [DEPS target...])
# Every .cpp below the folders belongs to the layer; a layer with no sources yet is an interface.
function(rpg_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC rpg_options ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE rpg_options ${L_DEPS})
  endif()
endfunction()
