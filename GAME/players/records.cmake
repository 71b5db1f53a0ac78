# Result record, progress file and leader board order (library game_records).
add_library(game_records STATIC ${CMAKE_CURRENT_LIST_DIR}/records.cpp)
target_include_directories(game_records PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_records PUBLIC st_file PkgConfig::PUGIXML)

# The leader board window.
add_library(game_lider_board STATIC ${CMAKE_CURRENT_LIST_DIR}/records_board.cpp)
target_include_directories(game_lider_board PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_lider_board PUBLIC game_records game_settings st_widget st_font st_sprite st_shell st_input
  st_sound)
