# The build tree is laid out like an installed game: ${CMAKE_BINARY_DIR}/assets links to every
# folder of the source assets, and its scenes folder holds the level scenes built from
# content/levels/*.level beside links to the hand-made scene files; its meshes folder holds the
# shapes those level scenes share (written by the builder, named by their contents). The game run
# from the build tree, and its tests, find them there.
set(TETHER_BUILT_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(TETHER_BUILT_SCENES ${TETHER_BUILT_ASSETS}/scenes)
file(MAKE_DIRECTORY ${TETHER_BUILT_SCENES})
file(GLOB ASSET_ENTRIES CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/*)
foreach(entry ${ASSET_ENTRIES})
  get_filename_component(entry_name ${entry} NAME)
  if(NOT entry_name STREQUAL "scenes" AND NOT EXISTS ${TETHER_BUILT_ASSETS}/${entry_name})
    file(CREATE_LINK ${entry} ${TETHER_BUILT_ASSETS}/${entry_name} SYMBOLIC)
  endif()
endforeach()
file(GLOB HAND_MADE_SCENES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/scenes/*.json)
foreach(scene ${HAND_MADE_SCENES})
  get_filename_component(scene_name ${scene} NAME)
  if(NOT EXISTS ${TETHER_BUILT_SCENES}/${scene_name})
    file(CREATE_LINK ${scene} ${TETHER_BUILT_SCENES}/${scene_name} SYMBOLIC)
  endif()
endforeach()

# One scene per name in ORDER, rebuilt when its source (or the tool) changes.
set(LEVELS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/levels)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LEVELS_DIR}/ORDER)
file(STRINGS ${LEVELS_DIR}/ORDER ORDER_LINES)
set(LEVEL_SCENES)
foreach(line ${ORDER_LINES})
  string(REGEX REPLACE "#.*" "" level_name "${line}")
  string(STRIP "${level_name}" level_name)
  if(level_name STREQUAL "")
    continue()
  endif()
  set(scene_file ${TETHER_BUILT_SCENES}/${level_name}.json)
  add_custom_command(OUTPUT ${scene_file}
    COMMAND tether_build_levels ${LEVELS_DIR}/${level_name}.level ${scene_file}
    DEPENDS tether_build_levels ${LEVELS_DIR}/${level_name}.level ${LEVELS_DIR}/ORDER ${LEVELS_DIR}/SIGHT_KNOWN
    COMMENT "Level scene ${level_name}"
    VERBATIM)
  list(APPEND LEVEL_SCENES ${scene_file})
endforeach()
add_custom_target(tether_level_scenes ALL DEPENDS ${LEVEL_SCENES})
set_property(GLOBAL PROPERTY TETHER_LEVEL_SCENES ${LEVEL_SCENES})
