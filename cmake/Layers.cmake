# One library from every source below src/<folder>. What it USES is passed on to its users; what it HIDES is not.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;HIDES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    set_property(GLOBAL PROPERTY ${name}_FOLDERS ${folder})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC src)
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
  guard_includes(${name} ${folder} ${arg_USES})
endfunction()

# Makes the build fail when the layer includes a folder that is neither its own nor that of a layer it uses.
function(guard_includes name folder)
  set(folders ${folder})
  foreach(used IN LISTS ARGN)
    get_property(inherited GLOBAL PROPERTY ${used}_FOLDERS)
    list(APPEND folders ${inherited})
  endforeach()
  set_property(GLOBAL PROPERTY ${name}_FOLDERS ${folders})
  list(JOIN folders "," allowed)
  add_custom_command(TARGET ${name} PRE_LINK VERBATIM
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/src/${folder} -DALLOWED=${allowed}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()

add_custom_target(programs)

function(add_program name pattern)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  file(GLOB sources CONFIGURE_DEPENDS ${pattern})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE tools)
  target_link_libraries(${name} PRIVATE ${arg_USES})
  add_dependencies(programs ${name})
  # A tool includes its own folder and the layers that it uses; the game's own program is its layer's.
  cmake_path(GET pattern PARENT_PATH folder)
  if(folder MATCHES "^tools/")
    cmake_path(GET folder FILENAME tool)
    guard_folder_includes(${name} ${PROJECT_SOURCE_DIR}/${folder} ${tool} ${arg_USES})
  endif()
endfunction()

# Makes the build of TARGET fail when a source below FOLDER, a path, includes a project header from outside the
# folders of the layers named, any other folder named, and the source's own folder.
function(guard_folder_includes target folder)
  set(folders)
  foreach(used IN LISTS ARGN)
    if(TARGET ${used})
      get_property(inherited GLOBAL PROPERTY ${used}_FOLDERS)
      list(APPEND folders ${inherited})
    else()
      list(APPEND folders ${used})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(JOIN folders "," allowed)
  add_custom_command(TARGET ${target} PRE_LINK VERBATIM
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DALLOWED=${allowed} -DBESIDE=ON
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()
