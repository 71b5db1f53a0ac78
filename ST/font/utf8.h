// UTF-8 and UTF-16 helpers shared by the font and the text widgets: conversion between the
// game's UTF-8 texts and the 16-bit code units the glyphs are keyed by, and cutting a UTF-8
// text to a byte budget without splitting a character. Depends on pugixml for decoding.
#pragma once

#include <cstddef>
#include <string>

namespace QOR {

// UTF-8 to UTF-16 code units; characters outside the Basic Multilingual Plane become
// surrogate pairs. Null gives an empty text.
std::u16string Utf8ToUtf16(char const* text);

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string const& text);

// The length of text[0..len) without a trailing incomplete UTF-8 sequence: where a longer
// text was cut at len bytes, the cut then falls between two characters.
std::size_t Utf8TrimPartial(char const* text, std::size_t len);

} // namespace QOR
