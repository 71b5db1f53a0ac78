// Reading pzls.xml. Element names are never looked at: the document element's children are
// the categories and their children the pictures.
#include "GAME/records/catalogue.h"

#include <cstdio>
#include <cstring>

namespace GAME {

bool IsPlainEntryName(char const* name)
{
    if (!name || !*name) return false;
    if (std::strstr(name, "..")) return false;
    for (char const* p = name; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

CATALOGUE_CATEGORY ReadCatalogueCategory(pugi::xml_node category)
{
    CATALOGUE_CATEGORY out;
    for (pugi::xml_node p = category.first_child(); p; p = p.next_sibling()) {
        if (p.type() != pugi::node_element) continue;
        CATALOGUE_PICTURE pic;
        char const* thumb = p.attribute("adrSm").as_string();
        char const* image = p.attribute("adrFm").as_string();
        // NOTE: a name with a folder part would reach the file system whenever no pack is
        // current; such pictures are left out rather than trusted.
        if (!IsPlainEntryName(thumb) || !IsPlainEntryName(image)) {
            std::printf("Catalogue picture skipped: adrSm \"%s\" adrFm \"%s\"\n", thumb, image);
            continue;
        }
        pic.Thumb = thumb;
        pic.Image = image;
        pic.Amount = p.attribute("amount").as_int();
        pic.Rotation = p.attribute("rot").as_bool();
        out.push_back(std::move(pic));
    }
    return out;
}

namespace {

std::vector<CATALOGUE_CATEGORY> FromDocument(pugi::xml_document const& doc)
{
    std::vector<CATALOGUE_CATEGORY> out;
    pugi::xml_node root = doc.document_element();
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.push_back(ReadCatalogueCategory(c));
    return out;
}

} // namespace

std::vector<CATALOGUE_CATEGORY> ReadCatalogue(void const* data, size_t size)
{
    pugi::xml_document doc;
    if (!data || !doc.load_buffer(data, size)) return {};
    return FromDocument(doc);
}

std::vector<CATALOGUE_CATEGORY> LoadCatalogue(char const* path)
{
    pugi::xml_document doc;
    if (!path || !doc.load_file(path)) {
        std::printf("Catalogue not read: %s\n", path ? path : "");
        return {};
    }
    return FromDocument(doc);
}

} // namespace GAME
