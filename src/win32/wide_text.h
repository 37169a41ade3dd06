// The edge between the program's Windows-1252 text and the UTF-16 of the
// wide ("W") Win32 calls.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

std::wstring wideFrom1252(std::string_view text);
// Bytes that are not UTF-8 become U+FFFD.
std::wstring wideFromUtf8(std::string_view utf8);
// A character 1252 lacks takes its best-fit spelling (its base letter).
std::string cp1252FromWide(std::wstring_view text);

}  // namespace parlomat
