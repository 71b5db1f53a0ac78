# The board played through the mouse, frame by frame, on the screens' stage with the
# generated game data (one shell window per program).
if(NOT TARGET game_screens)
  return()
endif()
function(board_play_test name)
  jigsaw_test(${name} SOURCES ${ARGN} play_fixture.cpp LIBS game_board screendemo_stage test_support)
  target_compile_definitions(${name} PRIVATE JIGSAW_GAME_DATA_DIR="${PROJECT_BINARY_DIR}/game")
  if(TARGET game_assets)
    add_dependencies(${name} game_assets)
  endif()
endfunction()

board_play_test(board_play_test board_play_test.cpp board_rules_test.cpp)
board_play_test(board_finish_test board_finish_test.cpp)
target_link_libraries(board_finish_test PRIVATE game_catalogue)
# The 405-piece game takes minutes under the sanitizers: the normal build plays it.
if(NOT JIGSAW_SANITIZE)
  board_play_test(board_solve_test board_solve_test.cpp)
endif()
