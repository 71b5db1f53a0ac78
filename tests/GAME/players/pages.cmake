# Tests of the menu pages: catalogue, frames, category pages, saved-game page, book, question
# boxes and the player dialog.
if(TARGET game_pages)
  find_package(ZLIB REQUIRED)
  jigsaw_test(pages_test SOURCES catalogue_test.cpp picture_frame_test.cpp category_page_test.cpp
    book_test.cpp question_box_test.cpp saves_page_test.cpp
    profile_manager_test.cpp
    LIBS game_pages ZLIB::ZLIB)
  jigsaw_test(pages_draw_test SOURCES pages_draw_test.cpp LIBS game_pages test_support ZLIB::ZLIB)
endif()
