jigsaw_test(profile_record_test SOURCES profile_record_test.cpp LIBS game_profiles)
jigsaw_test(profile_test SOURCES profile_test.cpp LIBS game_profiles)

find_package(ZLIB REQUIRED)
jigsaw_test(profile_dialog_test SOURCES profile_dialog_test.cpp LIBS game_profiles game_pages ZLIB::ZLIB)
