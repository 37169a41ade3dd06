/*
 * Lays out a dialog's controls in screen pixels from its template's dialog units at one density.
 * layOutDialog builds a fresh DialogLayout: it creates the font and measures its base units. It
 * then places each control (x by unitX/4, y by unitY/8), gives logo controls their picture, trims
 * the name list, widens overflowing text and sizes the client area, and only then releases the old
 * layout's font and logo. Controls pair with the template by index, so they must be in template
 * order. The program-pixel conversions scale by the measured units over 6 x 13, so they need a
 * layout that layOutDialog has filled.
 */
#include "win32/dialog_layout.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "logic/resources/pictures.h"

namespace parlomat {

namespace {

// The 96-DPI dialog the program's pixel sizes are measured against.
constexpr int kProgramUnitX = 6, kProgramUnitY = 13;

// The low five style bits hold a static's type; a picture is a static of the bitmap type.
bool isPicture(const ControlTemplate& c) {
  return c.controlClass == ControlClass::Static && (c.style & 0x1F) == kSsBitmap;
}

// Null text and empty text both count as no name, so either makes a picture a drawn one.
bool hasName(const ControlTemplate& c) { return c.text != nullptr && c.text[0] != 0; }

bool isNameList(const ControlTemplate& c) {
  return c.controlClass == ControlClass::ComboBox && (c.style & kCbsTypeMask) == kCbsSimple;
}

// Null or empty is no number; "12" is one, but "1.0" is not, because of its dot.
bool isNumberText(const char* text) {
  if (text == nullptr || text[0] == 0) return false;
  for (const char* p = text; *p != 0; ++p)
    if (!isdigit(static_cast<unsigned char>(*p))) return false;
  return true;
}

// The logo at `width` x `height` screen pixels: the program's picture as it
// is, or shrunk with the system's area-averaging stretch (which keeps it
// crisp) from the one drawn at twice its pixels.
HBITMAP makeLogo(HINSTANCE instance, int width, int height) {
  // The 1x picture is used only when the target fits within kLogoWidth x kLogoHeight; at 6 x 13
  // base units the target is exactly that size. Any larger target is shrunk from the 2x picture.
  const bool own = width <= kLogoWidth && height <= kLogoHeight;
  auto* source = static_cast<HBITMAP>(
      LoadImageW(instance, own ? L"IDB_LOGO" : L"IDB_LOGO_2X", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (source == nullptr) return nullptr;
  BITMAP info{};
  GetObjectW(source, sizeof info, &info);
  // An exact match is returned as loaded, and the caller owns it.
  if (info.bmWidth == width && info.bmHeight == height) return source;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 24;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // The screen DC is needed only to create the DIB section and the two memory DCs, and it is
  // released right after.
  HDC screen = GetDC(nullptr);
  HBITMAP drawn = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC from = CreateCompatibleDC(screen), to = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  if (drawn != nullptr) {
    HGDIOBJ oldFrom = SelectObject(from, source), oldTo = SelectObject(to, drawn);
    // HALFTONE averages the source pixels; the system asks for the brush origin to be reset after
    // choosing it.
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, width, height, from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    // The old bitmaps are put back before the DCs are deleted, so that neither bitmap is deleted
    // while still selected.
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
  }
  DeleteDC(from);
  DeleteDC(to);
  // The source is freed on every path past the size check; the result is null if the DIB section
  // could not be made.
  DeleteObject(source);
  return drawn;
}

// The name list ends above whatever stands below it (the count), cut to
// whole rows so that no part-row is left unpainted at its foot.
void fitNameList(HWND dialog, const DialogTemplate& source, const std::vector<HWND>& controls,
                 size_t index, const DialogLayout& layout) {
  HWND list = controls[index];
  RECT own = placeOf(dialog, list);
  int bottom = own.bottom;
  // Only visible controls that overlap the list horizontally and start below its top can cut it.
  // The list then ends one vertical dialog unit above the highest of them, e.g. 2 pixels when
  // unitY is 16.
  for (size_t i = 0; i < controls.size(); ++i) {
    if (i == index || !hasStyle(source.controls[i].style, kWsVisible)) continue;
    RECT other = placeOf(dialog, controls[i]);
    if (other.left < own.right && other.right > own.left && other.top > own.top)
      bottom = std::min<int>(bottom, other.top - MulDiv(1, layout.unitY, 8));
  }
  SetWindowPos(list, nullptr, 0, 0, own.right - own.left, bottom - own.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  // CB_GETITEMHEIGHT gives the row height; if it or the inner list box is unavailable, the list
  // keeps the height it has been cut to.
  const int row = int(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
  if (!GetComboBoxInfo(list, &parts) || parts.hwndList == nullptr || row <= 0) return;
  RECT rows{};
  GetClientRect(parts.hwndList, &rows);
  // E.g. a list client 100 pixels high with 16-pixel rows leaves 4, and the combo shrinks by 4 so
  // that 6 whole rows fill it.
  const int spare = rows.bottom % row;
  if (spare == 0) return;
  // The place is read again because the first SetWindowPos changed it.
  own = placeOf(dialog, list);
  SetWindowPos(list, nullptr, 0, 0, own.right - own.left, own.bottom - own.top - spare,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool isLogo(const ControlTemplate& c) { return isPicture(c) && hasName(c); }
bool isDrawnPicture(const ControlTemplate& c) { return isPicture(c) && !hasName(c); }

// Systems before Windows 10 have one density, the screen's, and lack the
// calls that ask for a window's: looked up, so that the program still runs.
template <typename Call>
Call user32Call(const char* name) {
  // GetProcAddress gives null when user32 lacks the call, and each caller then falls back to the
  // older call.
  return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32"), name)));
}

unsigned windowDpi(HWND window) {
  // The lookup runs once and is kept in a static.
  static const auto call = user32Call<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  if (call != nullptr) return call(window);
  HDC screen = GetDC(nullptr);
  // Without the per-window call, the screen's vertical logical DPI stands for every window.
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return unsigned(dpi);
}

int systemMetric(int index, unsigned dpi) {
  static const auto call = user32Call<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
  return call != nullptr ? call(index, dpi) : GetSystemMetrics(index);
}

// The negative height asks for that character height; a point size of zero or less becomes 8. E.g.
// 8 points at 144 DPI gives -MulDiv(8, 144, 72) = -16.
HFONT makeDialogFont(int pointSize, unsigned dpi) {
  // The system's dialog face: an outline font that scales to any density,
  // drawn to the metrics of MS Sans Serif (6 x 13 base units at 8 points).
  return CreateFontW(-MulDiv(pointSize > 0 ? pointSize : 8, int(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE,
                     FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Shell Dlg");
}

void measureBaseUnits(HFONT font, int& unitX, int& unitY) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SIZE letters{};
  static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  GetTextExtentPoint32W(dc, kLetters, 52, &letters);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // letters.cx / 26 is twice the mean letter width; adding 1 and halving rounds it, e.g. 312 / 26
  // = 12 gives 6. The floor of 1 keeps the program-pixel conversions from dividing by zero.
  unitX = std::max(1, int((letters.cx / 26 + 1) / 2));
  unitY = std::max(1, int(metrics.tmHeight));
}

// The handles are nulled so that a second release, or the next layout's release, deletes nothing
// twice.
void releaseLayout(DialogLayout& layout) {
  if (layout.font != nullptr) DeleteObject(layout.font);
  if (layout.logo != nullptr) DeleteObject(layout.logo);
  layout.font = nullptr;
  layout.logo = nullptr;
}

void layOutDialog(HWND dialog, const DialogTemplate& source, const std::vector<HWND>& controls,
                  unsigned dpi, DialogLayout& layout) {
  // The layout is built apart from the caller's, so the old font stays alive until every control
  // has been given the new one.
  DialogLayout fresh;
  fresh.dpi = dpi;
  fresh.font = makeDialogFont(source.pointSize, dpi);
  measureBaseUnits(fresh.font, fresh.unitX, fresh.unitY);
  // Four horizontal and eight vertical template units make one base unit; e.g. with unitX 9, 100
  // units come to 225 pixels.
  auto px = [&](int units) { return MulDiv(units, fresh.unitX, 4); };
  auto py = [&](int units) { return MulDiv(units, fresh.unitY, 8); };
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));

  SendMessageW(dialog, WM_SETFONT, WPARAM(fresh.font), FALSE);
  // controls.size() marks that no name list was found; if there are several, the last one is used.
  size_t nameList = controls.size();
  for (size_t i = 0; i < controls.size() && i < source.numControls; ++i) {
    const ControlTemplate& c = source.controls[i];
    HWND control = controls[i];
    SendMessageW(control, WM_SETFONT, WPARAM(fresh.font), FALSE);
    int width = px(c.width), height = py(c.height);
    if (isLogo(c)) {
      // The picture at its own size in program pixels, at this density.
      width = screenPixelsX(fresh, kLogoWidth);
      height = screenPixelsY(fresh, kLogoHeight);
      // The logo bitmap is made once per layout and shared by every logo control.
      if (fresh.logo == nullptr) fresh.logo = makeLogo(instance, width, height);
      SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP, LPARAM(fresh.logo));
    }
    SetWindowPos(control, nullptr, px(c.x), py(c.y), width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (isNameList(c)) nameList = i;
  }
  // The name list is fitted after every control is placed, since it measures against the others'
  // new places.
  if (nameList < controls.size()) fitNameList(dialog, source, controls, nameList, fresh);
  for (size_t i = 0; i < controls.size() && i < source.numControls; ++i) fitText(dialog, source, controls, i);

  setClientSize(dialog, px(source.width), py(source.height));
  // The old font and logo are freed only after every control has switched to the fresh font.
  releaseLayout(layout);
  layout = fresh;
  InvalidateRect(dialog, nullptr, TRUE);
}

RECT placeOf(HWND dialog, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  // The window rectangle is in screen coordinates; mapping its two corner points gives dialog
  // client coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void setClientSize(HWND window, int width, int height) {
  // The frame as the system draws it now, at whatever density.
  RECT outer{}, inner{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &inner);
  // The frame's thickness is the outer size minus the client size, and it is added to the
  // requested client size.
  SetWindowPos(window, nullptr, 0, 0, width + (outer.right - outer.left) - inner.right,
               height + (outer.bottom - outer.top) - inner.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void fitText(HWND dialog, const DialogTemplate& source, const std::vector<HWND>& controls, size_t index) {
  const ControlTemplate& c = source.controls[index];
  const bool checkBox = c.controlClass == ControlClass::Button && (c.style & kBsTypeMask) == kBsAutoCheckBox &&
                        !hasStyle(c.style, kBsPushLike);
  // Only auto check boxes that are not push-like, and statics that are not pictures, are measured.
  if (!(checkBox || (c.controlClass == ControlClass::Static && !isPicture(c)))) return;
  HWND control = controls[index];
  const int length = GetWindowTextLengthW(control);
  // The buffer holds the terminator too, then shrinks to the count actually copied.
  std::wstring text(size_t(length) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(control, text.data(), length + 1)));
  HDC dc = GetDC(control);
  // The text is measured in the control's own font, which layOutDialog has already set.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE needed{};
  GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &needed);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  // A check box's box and the gap after it.
  if (checkBox) needed.cx += systemMetric(SM_CXMENUCHECK, windowDpi(dialog)) * 3 / 2;
  RECT place = placeOf(dialog, control);
  // A control is never shrunk, only widened.
  if (needed.cx <= place.right - place.left) return;
  // The number test reads the template's text, not the current one; such a control is
  // right-aligned and widened to the left.
  if (isNumberText(c.text)) {
    SetWindowLongW(control, GWL_STYLE, (GetWindowLongW(control, GWL_STYLE) & ~SS_TYPEMASK) | SS_RIGHT);
    place.left = place.right - needed.cx;
  } else if (hasStyle(c.style, kBsRight) || hasStyle(c.exStyle, kWsExRight)) {
    place.left = place.right - needed.cx;
  } else {
    place.right = place.left + needed.cx;
  }
  SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(dialog, nullptr, TRUE);
}

int screenPixelsX(const DialogLayout& layout, int programPixels) {
  // E.g. with unitX 9, 100 program pixels become MulDiv(100, 9, 6) = 150.
  return MulDiv(programPixels, layout.unitX, kProgramUnitX);
}
int screenPixelsY(const DialogLayout& layout, int programPixels) {
  return MulDiv(programPixels, layout.unitY, kProgramUnitY);
}
int programPixelsX(const DialogLayout& layout, int screenPixels) {
  return MulDiv(screenPixels, kProgramUnitX, layout.unitX);
}
int programPixelsY(const DialogLayout& layout, int screenPixels) {
  return MulDiv(screenPixels, kProgramUnitY, layout.unitY);
}

}  // namespace parlomat
