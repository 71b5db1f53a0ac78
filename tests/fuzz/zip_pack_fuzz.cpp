// Zip packs as the loaders use them: open, find every entry by its name, read it with the
// packs' password and with a wrong one.
#include "ST/file/file.h"
#include "fuzz/fuzz_util.h"

#include <zip.h>

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzzutil::ScratchPath("pack");
    if (!fuzzutil::WriteScratch(path, data, size)) return 0;
    QOR::iFile& f = QOR::ifile;
    if (f.ZipOpen(path.c_str()) != 1) return 0;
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
        }
        f.ZipReadFile("wrong");
        f.ZipClearData();
    }
    f.ZipCloze();
    return 0;
}
