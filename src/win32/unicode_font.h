// A face for text beyond the program's 8-bit letters (a name's IPA): the
// dialog face lacks the IPA's letters on most systems.
#pragma once

#include <windows.h>

#include <string>

namespace parlomat {

// The faces tried, in order, each with the IPA extensions and the stress
// and length marks where it is installed: Segoe UI from Vista on, Lucida
// Sans Unicode on every Windows since 98, Arial Unicode MS with Office,
// Tahoma (Windows' own; wine's lacks them), and DejaVu Sans, which wine
// takes from the system it runs on.
inline constexpr const wchar_t* kUnicodeFaces[] = {L"Segoe UI", L"Lucida Sans Unicode", L"Arial Unicode MS",
                                                   L"Tahoma", L"DejaVu Sans"};

// The first of those faces that is installed and draws every letter of
// `text`, at `pointSize` and `dpi`; else the first installed one; null
// when none is (the dialog's font stays).
HFONT makeUnicodeFont(const std::wstring& text, int pointSize, unsigned dpi);

// Whether `font` has a glyph of its own for every letter of `text`.
bool drawsEveryLetter(HFONT font, const std::wstring& text);

}  // namespace parlomat
