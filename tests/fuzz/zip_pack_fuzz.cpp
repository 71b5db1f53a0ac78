// Zip packs as the loaders use them: open, find every entry by its name, read it with the
// packs' password and with a wrong one; the second time round with its pictures read ahead.
#include "ST/file/file.h"
#include "ST/platform/image_sdl.h"
#include "fuzz/fuzz_util.h"

#include <zip.h>

#include <string>
#include <vector>

namespace {

void ReadAll(const std::string& path)
{
    QOR::iFile& f = QOR::ifile;
    if (f.ZipOpen(path.c_str()) != 1) return;
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(f.Pack, 0);
    for (zip_int64_t i = 0; i < count && i < 16; ++i) {
        const char* n = zip_get_name(f.Pack, (zip_uint64_t)i, ZIP_FL_ENC_RAW);
        if (n) names.emplace_back(n);
    }
    names.emplace_back("missing.png");
    for (const std::string& n : names) {
        if (f.ZipFindFile(n.c_str()) != 1) continue;
        if (f.ZipReadFile("kelp7") == 1 && f.ZipFileInfo.uncompressed_size > 0) {
            volatile uint8_t last = f.ZipData[f.ZipFileInfo.uncompressed_size - 1];
            (void)last;
            // A picture read ahead comes with its pixels.
            int w = 0, h = 0;
            std::vector<uint32_t> pixels;
            platform::DecodeImage(f.ZipData, static_cast<size_t>(f.ZipFileInfo.uncompressed_size), &w, &h, &pixels);
        }
        f.ZipReadFile("wrong");
        f.ZipClearData();
    }
    f.ZipCloze();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzzutil::ScratchPath("pack");
    if (!fuzzutil::WriteScratch(path, data, size)) return 0;
    const QOR::PACK_KEY key{path.c_str(), "kelp7"};
    for (int round = 0; round < 2; ++round) {
        if (round == 1) QOR::ReadAheadPictures(&key, 1);
        ReadAll(path);
        QOR::EndReadAhead();
    }
    return 0;
}