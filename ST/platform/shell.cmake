# Platform pieces of the game shell: the loader thread and the paused loop's wait.
list(APPEND PLATFORM_SOURCES thread.cpp event_wait.cpp)
