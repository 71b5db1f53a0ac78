# Saved games and the win. game_save_file is the .pzl document alone (no board, no window),
# which the saved-game page reads too.
add_library(game_save_file STATIC ${CMAKE_CURRENT_LIST_DIR}/save_file.cpp)
target_include_directories(game_save_file PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_save_file PUBLIC st_file PkgConfig::PUGIXML)
