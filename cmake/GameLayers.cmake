# The game in layers, one static library each, every one linking only the layers below it:
#   zorbel_sdk_host  the engine as the publisher SDK's host (platform and SDK only)
#   zorbel_base      core utilities, PlayerProgress, data
#   zorbel_services  the outside services and the sound player
#   zorbel_play      the world, launcher, animals, powerup effects and the level flow
#   zorbel_view      screens, shell, meta and the powerup offers
# A source file's layer is the one its folder's README names ("Layer: play"), or the README's
# "Layer of Stem, ...: layer" line for the few files that sit in another layer than their folder. The
# include rule is checked against the same lines by scripts/check-layers.sh; the libraries make the
# linker refuse a call that points up.
set(ZORBEL_GAME_FOLDERS core data services world launcher animals powerups screens shell meta)
set(ZORBEL_GAME_LAYERS sdk base services play view)

function(zorbel_layer_of source out)
  get_filename_component(stem ${source} NAME_WE)
  get_filename_component(dir ${source} DIRECTORY)
  while(dir MATCHES "^${CMAKE_SOURCE_DIR}/src/.")
    if(EXISTS ${dir}/README.md)
      set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/README.md)
      file(STRINGS ${dir}/README.md lines REGEX "^Layer")
      set(folder_layer "")
      foreach(line IN LISTS lines)
        if(line MATCHES "^Layer of ([A-Za-z0-9_, ]+): *([a-z]+)")
          set(moved_layer ${CMAKE_MATCH_2})
          string(REGEX REPLACE "[ ,]+" ";" stems "${CMAKE_MATCH_1}")
          if(stem IN_LIST stems)
            set(${out} ${moved_layer} PARENT_SCOPE)
            return()
          endif()
        elseif(line MATCHES "^Layer: *([a-z]+)")
          set(folder_layer ${CMAKE_MATCH_1})
        endif()
      endforeach()
      if(folder_layer)
        set(${out} ${folder_layer} PARENT_SCOPE)
        return()
      endif()
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
  message(FATAL_ERROR "${source}: no layer in the README of its folder or above")
endfunction()

foreach(layer IN LISTS ZORBEL_GAME_LAYERS)
  set(layer_sources_${layer})
endforeach()
foreach(folder IN LISTS ZORBEL_GAME_FOLDERS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(source IN LISTS found)
    zorbel_layer_of(${source} layer)
    if(NOT layer IN_LIST ZORBEL_GAME_LAYERS)
      message(FATAL_ERROR "${source}: layer '${layer}' is not one of ${ZORBEL_GAME_LAYERS}")
    endif()
    list(APPEND layer_sources_${layer} ${source})
  endforeach()
endforeach()

# Each library links the layers right below it (and through them the rest).
set(links_sdk zorbel_sdk zorbel_platform)
set(links_base zorbel_sdk zorbel_platform)
set(links_services zorbel_base zorbel_sdk_host)
set(links_play zorbel_services)
set(links_view zorbel_play)
foreach(layer IN LISTS ZORBEL_GAME_LAYERS)
  if(layer STREQUAL "sdk")
    set(lib zorbel_sdk_host)
  else()
    set(lib zorbel_${layer})
  endif()
  add_library(${lib} STATIC ${layer_sources_${layer}})
  target_include_directories(${lib} PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/src>)
  target_link_libraries(${lib} PUBLIC ${links_${layer}} PRIVATE nlohmann_json::nlohmann_json)
  target_precompile_headers(${lib} REUSE_FROM zorbel_platform)
endforeach()

# The whole game, for the front ends and tools.
add_library(zorbel_game INTERFACE)
target_link_libraries(zorbel_game INTERFACE zorbel_view)
