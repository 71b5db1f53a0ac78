jigsaw_test(save_file_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_file_test.cpp LIBS game_save_file)
