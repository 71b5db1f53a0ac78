// Loading of the game's settings: resource.xml, config.xml and strings.xml in the working
// folder are written with their defaults when missing and read once into the settings
// globals (settings_globals.h). Depends on QOR::ifile and pugixml.
#pragma once

// Reads the three files into the globals; writes each missing file first. A file that cannot
// be written or read back gives the built-in defaults, with one console line; a damaged one is
// kept beside as "<name>.unreadable" and replaced by the default file where the folder lets
// it. Called once by the program entry, after LoadPackPasswords and LoadEdition, before the
// shell starts.
void LoadConfig();

// Default writers; LoadConfig calls each one only when its file is missing.
void SaveDefaultResource();
void SaveDefaultConfig();
void SaveDefaultStrings();

namespace GAME {

// Receives the text of strings.xml's optional wnd_name element while LoadConfig runs (the
// program entry points it at the shell's SetGameName); null means the text is dropped.
extern void (*WindowNameHook)(const char* name);

} // namespace GAME
