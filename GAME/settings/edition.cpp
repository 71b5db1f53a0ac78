// GetXML and LoadEdition: editions.xml from the pack DATA/editions (or from disk when no
// pack can be opened) into gEdition. Depends on QOR::ifile and pugixml.
#include <cstdio>

#include <pugixml.hpp>

#include "GAME/settings/edition.h"
#include "GAME/settings/pack_bracket.h"
#include "GAME/settings/settings_globals.h"
#include "ST/file/file.h"

pugi::xml_document* GetXML(char const* name)
{
    QOR::iFile& f = QOR::ifile;
    auto* doc = new pugi::xml_document;
    if (!f.CurrentPack || f.ZipOpen(f.CurrentPack) != 1) {
        // A failed load leaves the document empty; the caller's checks report it.
        doc->load_file(name, pugi::parse_default, pugi::encoding_auto);
        return doc;
    }
    const bool read = f.ZipFindFile(name) == 1 && f.ZipReadFile(f.CurrentPass) == 1;
    if (read)
        doc->load_buffer(f.ZipData, (size_t)f.ZipFileInfo.uncompressed_size, pugi::parse_default,
                         pugi::encoding_auto);
    // load_buffer copied the bytes, so the entry and the pack are released here.
    f.ZipClearData();
    f.ZipCloze();
    if (read) return doc;
    delete doc;
    return nullptr;
}

void LoadEdition()
{
    GAME::SetPack(C_NAME_PACK_EDITION, C_PAS_EDITION);
    std::printf("LoadEdition...\n");
    pugi::xml_document* doc = GetXML("editions.xml");
    if (!doc) {
        GAME::ClearPack();
        std::fflush(stdout);
        return;
    }
    struct Field {
        const char* element;
        const char* missing;
        std::string* value;
    };
    // The console lines name the splash nodes by their historical names.
    const Field fields[] = {
        {"url_file", " node \"url_file\" not found", &gEdition.url_file},
        {"exe_file", " node \"exe_file\" not found", &gEdition.exe_file},
        {"splash1", " node \"nodeSplash1\" not found", &gEdition.splash1},
        {"splash2", " node \"nodeSplash2\" not found", &gEdition.splash2},
    };
    const pugi::xml_node root = doc->first_child();
    pugi::xml_node nodes[4];
    for (int i = 0; i < 4; ++i) {
        nodes[i] = root.child(fields[i].element);
        if (!nodes[i]) {
            std::printf("%s\n", fields[i].missing);
            GAME::ClearPack();
            delete doc;
            std::fflush(stdout);
            return;
        }
    }
    for (int i = 0; i < 4; ++i) *fields[i].value = nodes[i].attribute("param").value();
    GAME::ClearPack();
    delete doc;
    std::printf("LoadEdition... OK\n");
    std::fflush(stdout);
}
