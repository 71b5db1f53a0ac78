# The trophies window drawn with the generated game data.
if(TARGET screendemo_stage)
  jigsaw_test(trophies_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/trophies_test.cpp
    LIBS game_trophies screendemo_stage test_support)
  target_compile_definitions(trophies_test PRIVATE JIGSAW_GAME_DATA_DIR="${PROJECT_BINARY_DIR}/game"
    JIGSAW_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  if(TARGET game_assets)
    add_dependencies(trophies_test game_assets)
  endif()
endif()
