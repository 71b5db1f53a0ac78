# The board played through the mouse, frame by frame (one shell window per program).
jigsaw_test(board_play_test SOURCES board_play_test.cpp play_fixture.cpp LIBS game_board test_support)
# The 405-piece game takes minutes under the sanitizers: the normal build plays it.
if(NOT JIGSAW_SANITIZE)
  jigsaw_test(board_solve_test SOURCES board_solve_test.cpp play_fixture.cpp LIBS game_board test_support)
endif()
