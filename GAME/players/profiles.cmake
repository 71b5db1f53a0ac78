# Players: the settings record set.bin and the player folders with LC.pzl (GAME::PROFILE).
add_library(game_profiles STATIC
  ${CMAKE_CURRENT_LIST_DIR}/profile_record.cpp
)
target_include_directories(game_profiles PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_profiles PUBLIC game_settings st_file st_base)
