// Sounds for the game: from the current zip pack when one is set, else from a file.
// Depends on the file service (packs) and the sound device.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

#include "ST/file/file.h"
#include "ST/platform/thread.h"
#include "ST/shell/shell_local.h"
#include "ST/sound/sound.h"

namespace QOR::shell {

void Say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

namespace {

// The entry's bytes from the current pack; false (after a console line) when the pack fails.
// Every way out leaves the pack closed and the entry's bytes freed.
bool ReadEntry(iFile& f, const char* name, std::vector<char>* out)
{
    bool ok = false;
    if (f.ZipOpen(f.CurrentPack) != 1) {
        Say("\n\n ZipSound error open sound");
    } else if (f.ZipFindFile(name) != 1) {
        Say("\n\n ZIP ERROR FIND FILE");
    } else if (f.ZipReadFile(f.CurrentPass) != 1) {
        Say("\n\n ZIP error read file");
    } else {
        const char* data = reinterpret_cast<const char*>(f.ZipData);
        out->assign(data, data + f.ZipFileInfo.uncompressed_size);
        ok = true;
    }
    f.ZipClearData();
    f.ZipCloze();
    return ok;
}

} // namespace

ST_A* LoadSound(ST_SS& device, const char* name)
{
    iFile& f = ifile;
    if (!f.CurrentPack) return device.GetSound(name);
    std::vector<char> bytes;
    if (!ReadEntry(f, name, &bytes)) return nullptr;
    return device.GetSound(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

void LoadSounds(ST_SS& device, const char* const* names, int count, ST_A** out)
{
    iFile& f = ifile;
    for (int i = 0; i < count; ++i) out[i] = nullptr;
    if (!f.CurrentPack) {
        for (int i = 0; i < count; ++i) out[i] = device.GetSound(names[i]);
        return;
    }
    // The pack is one stream: its entries are read in order, with their console lines.
    std::vector<std::vector<char>> bytes(static_cast<size_t>(count));
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        if (ReadEntry(f, names[i], &bytes[static_cast<size_t>(i)])) order.push_back(i);
    if (order.empty() || !device.Ready) return;

    // Decoding is most of the work, the music tracks above all: the sounds are decoded side
    // by side, the largest first, this thread taking its share. Without helper threads this
    // thread decodes them all.
    const auto size = [&](int i) { return bytes[static_cast<size_t>(i)].size(); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return size(a) > size(b); });
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t k = next++; k < order.size(); k = next++) {
            const int i = order[k];
            out[i] = new ST_A(bytes[static_cast<size_t>(i)].data(), static_cast<unsigned int>(size(i)));
        }
    };
    const size_t helpers = std::min<size_t>(order.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> pool;
    try {
        for (size_t t = 0; t < helpers; ++t)
            pool.emplace_back([&work] {
                work();
                platform::EndForeignThread();
            });
    } catch (const std::system_error&) {
    }
    work();
    for (std::thread& t : pool) t.join();
    for (int i = count - 1; i >= 0; --i)
        if (out[i]) {
            device.Last = out[i];
            break;
        }
}

} // namespace QOR::shell
