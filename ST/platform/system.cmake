# System services of the platform layer: the message box, how large buffers are allocated.
list(APPEND PLATFORM_SOURCES message_box.cpp memory.cpp)
