// Writes a zip pack that the game's file service reads: every entry deflated and
// encrypted with traditional PKWARE encryption under one password, with one fixed
// modification time so that packs differ only where the format demands randomness
// (each encrypted entry starts with a random 12-byte header). Depends on libzip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packgen {

struct PackEntry {
    // Exact entry name as loaders ask for it ('/' between folders), 1 to 249 bytes.
    std::string name;
    std::vector<uint8_t> data;
};

// Replaces the pack at path. False with a reason in *error (when given) for an empty
// password, no entries, a bad or repeated entry name, or a file that cannot be written; a failed write
// leaves an existing pack untouched. The password never appears in an error.
bool WritePack(const std::string& path, const std::vector<PackEntry>& entries, const std::string& password,
               std::string* error);

} // namespace packgen
