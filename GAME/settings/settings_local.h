// Internals shared by the settings readers and writers: the heap copies of texts, the
// number rules of the settings files and the check of printf format texts.
#pragma once

#include <string>

#include "GAME/settings/settings_tables.h"

namespace pugi {
class xml_document;
}

namespace GAME {

// The default file of resource.xml, config.xml or strings.xml (by its name): built into doc,
// or written whole in the working folder (false when it cannot be).
void BuildDefaultDocument(pugi::xml_document& doc, const char* file);
bool WriteDefaultFile(const char* file);

// A zero-terminated heap copy of exactly the text's length plus one byte; never freed
// (the copies stay reachable so leak checkers do not count them).
char* CopySettingText(const char* text);

// Decimal only, an optional sign, leading blanks skipped; the leading digits count and the
// rest is ignored; no digits gives 0; a value beyond the int range gives the nearest limit.
int ParseSettingInt(const char* text);

// The same rules for a decimal fraction with an optional exponent; no hexadecimal, no
// "inf" or "nan"; a value beyond the float range gives the nearest finite limit.
float ParseSettingFloat(const char* text);

// An Int row as a signed decimal, a Float row in printf's "%g" form.
std::string FormatSettingNumber(const SettingRow& row);

// True when printing the text with the reference's arguments is safe: its conversions take
// the same kinds of arguments, in the same order, as the first conversions of the reference
// (fewer is fine: printf ignores arguments left over), and it holds no conversion that could
// read memory it was not given (%n, positional arguments, length modifiers, a lone % at the
// end). A text without conversions always passes.
bool FormatReadsOnlyGivenArguments(const char* text, const char* reference);

} // namespace GAME
