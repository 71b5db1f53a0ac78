# Video side of the platform layer: window, window messages, the OpenGL device and pictures.
list(APPEND PLATFORM_SOURCES window_sdl.cpp events_sdl.cpp event_inject.cpp gl_device.cpp gl_programs.cpp gl_draw.cpp image_sdl.cpp)
