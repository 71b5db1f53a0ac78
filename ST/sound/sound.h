// The engine's sound: the audio device (ST_SS) and one loaded sound (ST_A) that plays once or
// looping, on a fresh channel each time or on one remembered channel, at a volume from 0 to 1.
// Depends on the platform audio layer (ST/platform/audio.h); no SDL type shows here.
//
// A sound global may be null when its load failed. Callers either test the pointer
// (`if (eButton) eButton->Render(0);`) or use the free helpers at the bottom, which do nothing
// for a null sound. A sound without a chunk (undecodable data) is safe to call in every way.
#pragma once

namespace platform {
struct AudioChunk;
}

namespace QOR {

class ST_A {
public:
    // Channel value after a play that found no free channel: Stop, Pause and Resume then do nothing.
    static constexpr int NoChannel = -2;

    platform::AudioChunk* Chunk;   // null when loading failed
    bool Multistream;              // each play takes a new channel, which is not remembered
    int Loops;                     // 0 once, -1 for ever
    int Channel;                   // channel of the last single-stream play; -1 = all channels

    explicit ST_A(char const* path);
    ST_A(char* data, unsigned int size);
    ~ST_A();
    ST_A(const ST_A&) = delete;
    ST_A& operator=(const ST_A&) = delete;

    int Render(int);
    int Stop();
    int Pause();
    int Resume();
    int setRepeat(bool repeat);
    int setMultistriam(bool multi);
    int setVolume(float v);
};

class ST_SS {
public:
    int Frequency;
    unsigned short Format;
    int Channels;
    int ChunkSize;
    bool Ready;
    ST_A* Last;   // not owned

    ST_SS();
    ~ST_SS();
    ST_SS(const ST_SS&) = delete;
    ST_SS& operator=(const ST_SS&) = delete;

    // Null when the device is not open; otherwise a new sound owned by the caller.
    ST_A* GetSound(char const* path);
    ST_A* GetSound(char* data, unsigned int size);
};

// Null-tolerant forms of the ST_A operations, for sound globals that may be null.
int PlaySound(ST_A* s);
int StopSound(ST_A* s);
int PauseSound(ST_A* s);
int ResumeSound(ST_A* s);
int SetSoundRepeat(ST_A* s, bool repeat);
int SetSoundMultistream(ST_A* s, bool multi);
int SetSoundVolume(ST_A* s, float v);

} // namespace QOR
