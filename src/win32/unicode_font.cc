/*
 * Picks a font for text the dialog face may not draw. makeUnicodeFont creates each face of
 * kUnicodeFaces in order at the given size and density, and drops any face that the system has
 * quietly replaced. It returns the first face that has a glyph for every character, or else the
 * first installed one. Every other font it creates is deleted, and the caller owns the one
 * returned.
 */
#include "win32/unicode_font.h"

#include <vector>

namespace parlomat {

namespace {

// This uses the same height rule as the dialog font: 8 points when the size is zero or less.
HFONT fontOf(const wchar_t* face, int pointSize, unsigned dpi) {
  return CreateFontW(-MulDiv(pointSize > 0 ? pointSize : 8, int(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face);
}

// The system hands out a stand-in for a face it lacks: asked back, it
// names the face it really gave.
bool isInstalled(HFONT font, const wchar_t* face) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  wchar_t given[LF_FACESIZE] = L"";
  GetTextFaceW(dc, LF_FACESIZE, given);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The face name is compared without regard to case.
  return lstrcmpiW(given, face) == 0;
}

}  // namespace

bool drawsEveryLetter(HFONT font, const std::wstring& text) {
  // Empty text needs no glyphs, so every font draws it.
  if (text.empty()) return true;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size());
  // With this flag, characters the font lacks come back as 0xFFFF.
  const DWORD found = GetGlyphIndicesW(dc, text.c_str(), int(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  if (found == GDI_ERROR) return false;
  for (WORD glyph : glyphs)
    if (glyph == 0xFFFF) return false;
  return true;
}

HFONT makeUnicodeFont(const std::wstring& text, int pointSize, unsigned dpi) {
  HFONT fallback = nullptr;
  for (const wchar_t* face : kUnicodeFaces) {
    HFONT font = fontOf(face, pointSize, dpi);
    if (font == nullptr) continue;
    if (!isInstalled(font, face)) {
      DeleteObject(font);
      continue;
    }
    if (drawsEveryLetter(font, text)) {
      // The fallback is freed once a face that draws everything is found.
      if (fallback != nullptr) DeleteObject(fallback);
      return font;
    }
    if (fallback == nullptr)
      fallback = font;
    else
      DeleteObject(font);
  }
  // The result is null when no listed face is installed.
  return fallback;
}

}  // namespace parlomat
