// Shorthands for writing the rows of the settings tables; local to the table sources.
#pragma once

#include "GAME/settings/settings_globals.h"
#include "GAME/settings/settings_tables.h"

// The global's address, which must be of the row's kind: a float global in an int row does
// not compile.
#define SET_TARGET(type, global) static_cast<void*>(static_cast<type*>(&global))

#define SET_TEXT(group, element, global, def) \
    GAME::SettingRow{group, element, "var", #global, GAME::SettingKind::Text, SET_TARGET(char*, global), def, 0.0, GAME::kSettingWritten}
#define SET_FORMAT(group, element, global, def) \
    GAME::SettingRow{group, element, "var", #global, GAME::SettingKind::Text, SET_TARGET(char*, global), def, 0.0, \
                     GAME::kSettingWritten | GAME::kSettingFormat}
#define SET_UNUSED(group, element, def) \
    GAME::SettingRow{group, element, "var", nullptr, GAME::SettingKind::Text, nullptr, def, 0.0, GAME::kSettingWritten}
#define SET_INT_AT(group, element, attribute, global, def) \
    GAME::SettingRow{group, element, attribute, #global, GAME::SettingKind::Int, SET_TARGET(int, global), nullptr, def, GAME::kSettingWritten}
#define SET_SPACING(group, element, global, def) \
    GAME::SettingRow{group, element, "space", #global, GAME::SettingKind::Int, SET_TARGET(int, global), nullptr, def, \
                     GAME::kSettingWritten | GAME::kSettingSpacing}
#define SET_INT(group, element, global, def) SET_INT_AT(group, element, "var", global, def)
#define SET_FLOAT(group, element, global, def) \
    GAME::SettingRow{group, element, "var", #global, GAME::SettingKind::Float, SET_TARGET(float, global), nullptr, def, GAME::kSettingWritten}
#define SET_UNUSED_NUMBER(group, element, kind, def) \
    GAME::SettingRow{group, element, "var", nullptr, GAME::SettingKind::kind, nullptr, nullptr, def, GAME::kSettingWritten}
