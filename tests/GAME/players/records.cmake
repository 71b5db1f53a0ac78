jigsaw_test(records_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/records_test.cpp LIBS game_records)
if(TARGET screendemo_stage)
  jigsaw_test(records_board_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/records_board_test.cpp
    LIBS game_lider_board screendemo_stage test_support)
  target_compile_definitions(records_board_test PRIVATE JIGSAW_GAME_DATA_DIR="${PROJECT_BINARY_DIR}/game"
    JIGSAW_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  if(TARGET game_assets)
    add_dependencies(records_board_test game_assets)
  endif()
endif()
