# The menu pages of the picture book: the catalogue reader, picture frames and category pages,
# the saved-game page, the book itself, the question boxes and the player dialog.
# The catalogue reader alone (no window, no renderer), for its fuzz target.
add_library(game_catalogue STATIC ${CMAKE_CURRENT_LIST_DIR}/catalogue.cpp)
target_include_directories(game_catalogue PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_catalogue PUBLIC PkgConfig::PUGIXML)

add_library(game_pages STATIC
  ${CMAKE_CURRENT_LIST_DIR}/picture_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/category_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/book.cpp
  ${CMAKE_CURRENT_LIST_DIR}/question_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saves_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_manager.cpp
)
target_include_directories(game_pages PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_pages PUBLIC game_catalogue game_save_file game_settings st_widget st_font st_sprite st_shell st_sound st_render
  st_file PkgConfig::PUGIXML)
