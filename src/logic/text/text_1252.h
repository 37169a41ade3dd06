// Conversion between the program's 8-bit Windows-1252 text and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);
// Every 1252 byte as UTF-8 (the five bytes 1252 leaves undefined map to the
// C1 controls of the same value).
std::string cp1252ToUtf8(std::string_view text);
// UTF-8 to 1252: characters 1252 lacks are transliterated by the system's
// means (transliteration.h: Č becomes "C", ĳ "ij", Луна "Luna"; 中 "zhong"
// with ICU but "?" on Windows; '?' where nothing serves); text that is not valid
// UTF-8 is taken byte for byte. Different names can meet in one spelling:
// folder_spellings.h keeps the entries of a folder apart.
std::string utf8ToCp1252(std::string_view text);

}  // namespace parlomat
