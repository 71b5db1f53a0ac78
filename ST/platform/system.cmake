# System services of the platform layer: the message box.
list(APPEND PLATFORM_SOURCES message_box.cpp)
