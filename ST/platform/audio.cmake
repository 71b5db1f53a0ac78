# Audio: SDL's audio subsystem and SDL_mixer behind ST/platform/audio.h.
list(APPEND PLATFORM_SOURCES audio.cpp)
list(APPEND PLATFORM_SOURCES vorbis_chunk.cpp)
list(APPEND PLATFORM_SOURCES vorbis_stream.cpp)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
list(APPEND PLATFORM_LIBS PkgConfig::VORBISFILE)
