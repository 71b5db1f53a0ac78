find_package(ZLIB REQUIRED)
jigsaw_test(board_widgets_test SOURCES widgets_test.cpp LIBS game_board_widgets test_support ZLIB::ZLIB)

# The same widgets on the generated game data, in the screen demo's stage.
if(TARGET screendemo_stage)
  jigsaw_test(board_widgets_gamedata_test SOURCES widgets_gamedata_test.cpp LIBS game_board_widgets screendemo_stage)
  target_compile_definitions(board_widgets_gamedata_test PRIVATE JIGSAW_GAME_DATA_DIR="${JIGSAW_GAME_DIR}")
  if(TARGET game_assets)
    add_dependencies(board_widgets_gamedata_test game_assets)
  endif()
endif()
