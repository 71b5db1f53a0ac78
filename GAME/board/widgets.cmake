# The board's widgets and join effects: floating preview, score counter, pocket panel, and
# the points text, score bullet and bonus effects.
add_library(game_board_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/fluing_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/puzzle_score.cpp
  ${CMAKE_CURRENT_LIST_DIR}/puzzle_pocket.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_effects.cpp
)
target_include_directories(game_board_widgets PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_board_widgets PUBLIC game_settings st_widget st_font st_particle st_sprite st_render
  st_shell st_sound st_input st_file)
