# Players: the settings record set.bin (alone, for its fuzz target) and the player folders with
# LC.pzl (GAME::PROFILE).
add_library(game_profile_record STATIC ${CMAKE_CURRENT_LIST_DIR}/profile_record.cpp)
target_include_directories(game_profile_record PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_profile_record PUBLIC st_file st_base)

add_library(game_profiles STATIC ${CMAKE_CURRENT_LIST_DIR}/profile.cpp ${CMAKE_CURRENT_LIST_DIR}/profile_dialog.cpp)
target_include_directories(game_profiles PUBLIC ${PROJECT_SOURCE_DIR})
# The player dialog is the menu pages' (pages.cmake).
target_link_libraries(game_profiles PUBLIC game_profile_record game_pages game_settings st_shell st_font st_file st_base)
