# Platform pieces of the game shell: the loader thread.
list(APPEND PLATFORM_SOURCES thread.cpp)
