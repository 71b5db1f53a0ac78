// The picture catalogue pzls.xml: categories of pictures, each with its thumbnail, piece count,
// rotation flag and full picture. A pure reader over pugixml, used by the category pages and
// fuzzed on its own. A picture that cannot be shown safely (no thumbnail or picture name, or a
// name that is not a plain entry of a pack) is skipped with a console line.
// Depends on pugixml only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace GAME {

struct CATALOGUE_PICTURE {
    std::string Thumb;   // adrSm: thumbnail entry in the thumbnail pack; the picture's identity
    int Amount = 0;      // amount: total pieces, 0 for a random count
    bool Rotation = false;
    std::string Image;   // adrFm: full picture entry in the picture pack
};

using CATALOGUE_CATEGORY = std::vector<CATALOGUE_PICTURE>;

// True for a name that can only mean an entry of the current pack: not empty, no folder part,
// no "..", no control character.
bool IsPlainEntryName(char const* name);

// The sound pictures of one category element, in file order.
CATALOGUE_CATEGORY ReadCatalogueCategory(pugi::xml_node category);

// Every category of a document (each child of the document element), in file order. A
// document that does not parse gives no categories.
std::vector<CATALOGUE_CATEGORY> ReadCatalogue(void const* data, size_t size);

// pzls.xml from the working folder (or any path).
std::vector<CATALOGUE_CATEGORY> LoadCatalogue(char const* path);

} // namespace GAME
