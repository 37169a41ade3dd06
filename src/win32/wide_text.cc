#include "win32/wide_text.h"

#include <windows.h>

#include "logic/text/text_1252.h"

namespace parlomat {

// Through UTF-8, so that the 1252 table (and its best fits) is the program's
// own, whatever code pages the system has installed.
std::wstring wideFrom1252(std::string_view text) { return wideFromUtf8(cp1252ToUtf8(text)); }

std::wstring wideFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
  return wide;
}

std::string cp1252FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(size_t(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), length, nullptr, nullptr);
  return utf8ToCp1252(utf8);
}

}  // namespace parlomat
