# Tests of the game screens, on the generated game data in the shell's hidden window.
if(NOT TARGET game_screens OR NOT TARGET screendemo_stage)
  return()
endif()
jigsaw_test(screens_play_test SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/play_panel_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/count_strip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_pages_test.cpp
  LIBS game_screens screendemo_stage)
target_compile_definitions(screens_play_test PRIVATE JIGSAW_GAME_DATA_DIR="${JIGSAW_GAME_DIR}")
if(TARGET game_assets)
  add_dependencies(screens_play_test game_assets)
endif()
