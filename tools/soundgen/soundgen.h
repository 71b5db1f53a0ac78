// The game's 27 sounds, synthesised and encoded as Ogg Vorbis: the catalogue (settings global,
// sound object, default file name, expected length), one sound on demand, or all of them
// written into a folder. Deterministic: the same build always writes the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

struct SoundInfo {
    const char* global;    // settings global naming the file, e.g. "chSND_BUTTON"
    const char* object;    // the game's sound object, e.g. "eButton"
    const char* file;      // default file name from the settings; null if they lack one
    double minSeconds;     // the generated length lies in [minSeconds, maxSeconds]
    double maxSeconds;
    bool music;            // a looping music track
};

// All 27, in the order of the settings file.
const std::vector<SoundInfo>& Sounds();
// By settings global or by sound object name; null when unknown.
const SoundInfo* Find(const std::string& name);

// The sound as samples; empty for an unknown name.
Pcm Synthesize(const std::string& name);
// The sound as an Ogg Vorbis file; empty for an unknown name.
std::vector<uint8_t> Make(const std::string& name);

// Writes every sound into outDir (created when missing) under its default file name, one
// thread per sound. With a report, one line per sound gives length, peak and RMS levels.
bool WriteAll(const std::string& outDir, std::vector<std::string>* report = nullptr);

// "file  length  peak  rms  size" for one generated sound.
std::string ReportLine(const SoundInfo& info, const Pcm& pcm, size_t bytes);

} // namespace soundgen
