// The edition settings read from editions.xml inside the pack DATA/editions: the URL file
// and program that the shell opens when the game ends, and the two splash logos.
// Depends on the file service (QOR::ifile) and pugixml.
#pragma once

#include <string>

namespace pugi {
class xml_document;
}

struct EDITION_CONF {
    std::string url_file;
    std::string exe_file;
    // Paths on disk; empty means "logo1.png" / "logo2.png".
    std::string splash1;
    std::string splash2;
};

// Filled at most once by LoadEdition, before the shell starts; empty texts otherwise.
extern EDITION_CONF gEdition;

// A new document that the caller deletes, read from the current pack or, with no usable
// pack, from disk; null when the pack opens but the entry is missing or unreadable.
pugi::xml_document* GetXML(char const* name);

// Reads editions.xml from C_NAME_PACK_EDITION with C_PAS_EDITION into gEdition.
// Leaves no pack current when it returns.
void LoadEdition();
