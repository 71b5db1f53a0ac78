# Result record, progress file and leader board order (library game_records).
add_library(game_records STATIC ${CMAKE_CURRENT_LIST_DIR}/records.cpp)
target_include_directories(game_records PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_records PUBLIC st_file PkgConfig::PUGIXML)
