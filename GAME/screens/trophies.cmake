# The trophy item and the trophies window (library game_trophies).
add_library(game_trophies STATIC ${CMAKE_CURRENT_LIST_DIR}/trophies.cpp)
target_include_directories(game_trophies PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_trophies PUBLIC st_widget st_font st_sprite st_shell st_input st_sound st_file
  game_settings game_profile_record)
