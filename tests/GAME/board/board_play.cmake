# The board played through the mouse, frame by frame (one shell window per program).
jigsaw_test(board_play_test SOURCES board_play_test.cpp play_fixture.cpp LIBS game_board test_support)
