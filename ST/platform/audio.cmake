# Audio: SDL's audio subsystem and SDL_mixer behind ST/platform/audio.h.
list(APPEND PLATFORM_SOURCES audio.cpp)
