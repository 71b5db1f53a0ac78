# The game object: the menu, the piece-count and play screens and the boxes over them.
add_library(game_hub STATIC
  ${CMAKE_CURRENT_LIST_DIR}/hub_build.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hub_render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hub_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hub_actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hub_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hub_forwarders.cpp
)
target_include_directories(game_hub PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_hub PUBLIC game_pages game_lider_board game_records game_profiles game_board game_screens game_trophies
  game_settings PkgConfig::PUGIXML st_shell st_widget st_sprite st_font st_particle st_render st_sound st_input st_file)
