jigsaw_test(save_file_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_file_test.cpp LIBS game_save_file)
if(TARGET screendemo_stage)
  jigsaw_test(win_dialog_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/win_dialog_test.cpp
    LIBS game_win_dialog screendemo_stage test_support)
  target_compile_definitions(win_dialog_test PRIVATE JIGSAW_GAME_DATA_DIR="${PROJECT_BINARY_DIR}/game"
    JIGSAW_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  if(TARGET game_assets)
    add_dependencies(win_dialog_test game_assets)
  endif()
endif()
jigsaw_test(win_rules_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/win_rules_test.cpp LIBS game_win_rules)
# Saved games and the win played on the real board (the board's play fixture and stage).
if(COMMAND board_play_test)
  board_play_test(board_save_test ${CMAKE_CURRENT_LIST_DIR}/board_save_test.cpp)
endif()
