# Saved games and the win. game_save_file is the .pzl document alone (no board, no window),
# which the saved-game page reads too.
add_library(game_save_file STATIC ${CMAKE_CURRENT_LIST_DIR}/save_file.cpp)
target_include_directories(game_save_file PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_save_file PUBLIC game_catalogue st_file PkgConfig::PUGIXML)

# The win dialog.
add_library(game_win_dialog STATIC ${CMAKE_CURRENT_LIST_DIR}/win_dialog.cpp)
target_include_directories(game_win_dialog PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_win_dialog PUBLIC game_trophies game_records st_widget st_font st_sprite st_shell st_input
  st_sound st_file game_settings)

# The trophy rules of a win, free of the board.
add_library(game_win_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/win_rules.cpp)
target_include_directories(game_win_rules PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_win_rules PUBLIC game_profile_record game_records game_settings)

# The saved game and the win on the board itself.
target_sources(game_board PRIVATE ${CMAKE_CURRENT_LIST_DIR}/board_save.cpp ${CMAKE_CURRENT_LIST_DIR}/board_win.cpp)
target_link_libraries(game_board PUBLIC game_save_file game_win_dialog game_win_rules game_records
  $<TARGET_NAME_IF_EXISTS:game_pages>)
