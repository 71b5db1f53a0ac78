# The game screens other than the trophies: the play panel, the piece-count strip, the help
# pages, the settings menu with the authors and video-mode screens, the in-game options and
# the score board.
add_library(game_screens STATIC
  ${CMAKE_CURRENT_LIST_DIR}/play_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/count_strip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/authors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/volume_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_board.cpp
)
target_include_directories(game_screens PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_screens PUBLIC st_widget st_font st_sprite st_shell st_sound game_settings game_profiles game_records)
