find_package(ZLIB REQUIRED)
jigsaw_test(board_widgets_test SOURCES widgets_test.cpp LIBS game_board_widgets test_support ZLIB::ZLIB)
