# Tests of the game screens, on the generated game data in the shell's hidden window.
if(NOT TARGET game_screens OR NOT TARGET screendemo_stage)
  return()
endif()
function(screens_test name)
  jigsaw_test(${name} SOURCES ${ARGN} LIBS game_screens screendemo_stage)
  target_compile_definitions(${name} PRIVATE JIGSAW_GAME_DATA_DIR="${JIGSAW_GAME_DIR}")
  if(TARGET game_assets)
    add_dependencies(${name} game_assets)
  endif()
endfunction()

screens_test(screens_play_test
  ${CMAKE_CURRENT_LIST_DIR}/play_panel_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/count_strip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_pages_test.cpp)
screens_test(screens_menu_test
  ${CMAKE_CURRENT_LIST_DIR}/settings_menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_mode_test.cpp)
screens_test(screens_options_test
  ${CMAKE_CURRENT_LIST_DIR}/game_options_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_board_test.cpp)
