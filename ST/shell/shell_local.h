// Internals of the game shell shared by its source files: the game.xml record and its file
// form, the profile-folder and title helpers, and the frame pacing step. None of it needs a
// window, so it is tested on its own.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ST/base/base.h"

namespace QOR::shell {

// Folder name used in place of a company or product name that could not name a folder of
// its own (empty, a path separator, "." or "..").
inline constexpr const char* kFallbackFolder = "Jigsaw";

// Largest title in bytes; the buffer holds one more for the terminator.
inline constexpr int kGameNameMax = 59;

// Values kept in game.xml, in file order.
struct GAME_XML {
    int resX = 0;
    int resY = 0;
    bool support1024 = false;
    bool FullScreen = false;
    bool Log = false;
};

// Writes game.xml: UTF-8 byte-order mark, declaration, one element per line, no indentation.
bool WriteGameXml(const char* path, const GAME_XML& v);

// Reads the first child of the first child, whatever the names; absent values read 0/false.
// Log is never read. False when the file cannot be parsed (v then holds zeros).
bool ReadGameXml(const char* path, GAME_XML& v);

// Both sides become the desktop size when the desktop is narrower or lower than asked.
void ClampToDesktop(int& w, int& h, ZRM::iPOINT desktop);

// The name itself, or kFallbackFolder when it is empty or could leave its parent folder.
std::string SafeFolderName(const std::string& name);

// Copies at most kGameNameMax bytes of text and a terminator, never splitting a UTF-8
// character; dst must hold kGameNameMax + 1 bytes.
void CopyGameName(char* dst, const char* src);

// True for a plain relative name of a file inside the working folder: not empty, not
// absolute, no ".." step.
bool IsWorkFolderFile(const std::string& name);

// Full paths (dir + "/" + name) of the names that pass IsWorkFolderFile and exist, in order.
std::vector<std::string> ExitPaths(const std::string& dir, const std::vector<std::string>& names);

// Frames the accumulator may owe at most: after a stall, or while a display slower than the
// rate holds every swap, the loop draws a few frames in a row, never a growing backlog.
inline constexpr float kMaxOwedFrames = 3;

// One pacing step of the render loop: adds the iteration's time to the frame accumulator
// (bounded by kMaxOwedFrames) and to the time since the last drawn frame. True when a frame
// is due; then frameDt is the time since the last drawn frame, one frame is taken off the
// accumulator and that time restarts.
inline bool PaceFrame(float& acc, float& sinceFrame, float dt, int rate, float& frameDt)
{
    acc += dt * rate;
    if (acc > kMaxOwedFrames) acc = kMaxOwedFrames;
    sinceFrame += dt;
    if (acc < 1) return false;
    frameDt = sinceFrame;
    acc -= 1;
    sinceFrame = 0;
    return true;
}

// Milliseconds until the accumulator reaches a frame, sinceUpdateMs after the update that
// last fed it; 0 when a frame is due already.
inline int FrameWaitMs(float acc, int rate, uint32_t sinceUpdateMs)
{
    if (rate <= 0 || acc >= 1) return 0;
    // Rounded up: waking a little late keeps the rest in the accumulator, waking early costs
    // one more turn.
    const int due = static_cast<int>(std::ceil((1 - acc) * 1000.0f / static_cast<float>(rate)));
    return due > static_cast<int>(sinceUpdateMs) ? due - static_cast<int>(sinceUpdateMs) : 0;
}

} // namespace QOR::shell

namespace QOR {
class ST_A;
class ST_SS;
}

namespace QOR::shell {

// One console line on standard output, flushed so that it interleaves with the other
// threads' lines in order.
void Say(const char* text);

// A new sound from the current pack of QOR::ifile, or from the file when no pack is current;
// null (after a console line) when the pack fails. The caller owns the sound.
ST_A* LoadSound(ST_SS& device, const char* name);
// LoadSound for each name into out[0..count): the pack is read in order, then the sounds are
// decoded side by side.
void LoadSounds(ST_SS& device, const char* const* names, int count, ST_A** out);

} // namespace QOR::shell
