// The learner's dialog on the system's dialogs (under wine): the
// pronunciation line's Unicode text in a face that draws it, and Tab over
// the controls shown at the moment. Its layout and pictures are in the
// layout test, run at each density.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "win32/dialog_layout.h"
#include "win32/unicode_font.h"
#include "win32/wide_text.h"
#include "win32/win32_platform.h"
#include "win32/win32_test_support.h"

namespace parlomat {

namespace {

HWND gLearner = nullptr;
// Asks for the focus in the first field at the start, as the program does.
int rememberingProc(WindowHandle dlg, unsigned message, uintptr_t, intptr_t) {
  if (message != kMsgInitDialog) return 0;
  gLearner = reinterpret_cast<HWND>(dlg);
  return 1;
}

class Win32Learner : public ::testing::Test {
 protected:
  Win32Learner() : win32_(GetModuleHandleW(nullptr)) {}
  // Runs `steps` in the learner's dialog, the first once it shows, as the
  // foreground window; ends it after the last.
  void inLearnersDialog(std::vector<std::function<void()>> steps) {
    steps.insert(steps.begin(), [] { SetForegroundWindow(gLearner); });
    steps.push_back([this] { win32_.endDialog(reinterpret_cast<WindowHandle>(gLearner), 0); });
    runSteps(std::move(steps));
    win32_.runModalDialog(kLearnerDialogID, nullptr, rememberingProc, 0);
  }
  WindowHandle dlg() const { return reinterpret_cast<WindowHandle>(gLearner); }
  void showMapPanel(bool shown) {
    const WindowRect frame = win32_.getWindowRect(dlg());
    win32_.sizeWindow(dlg(), frame.right - frame.left + (shown ? 245 : -245), frame.bottom - frame.top);
    for (int item : {kMapPicture, kMapViewPopup, kMapCaption}) win32_.showItem(dlg(), item, shown);
  }
  Win32Platform win32_;
};

std::wstring faceOf(HWND control) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  wchar_t face[LF_FACESIZE] = L"";
  GetTextFaceW(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return face;
}

std::string narrow(const std::wstring& wide) {
  std::string out;
  for (wchar_t c : wide) out += c < 128 ? char(c) : '?';
  return out;
}

// The IPA reaches the control whole, in one of the faces that have its
// letters, the one that draws each of them; a line too long for the dialog
// ends in an ellipsis on the screen only. Program text brings the dialog's
// own font back.
TEST_F(Win32Learner, TheIpaReachesTheLabelWholeInAFaceThatDrawsEachLetter) {
  inLearnersDialog({[this] {
    HWND line = GetDlgItem(gLearner, kPronunciationLine);
    ASSERT_NE(line, nullptr);
    const HFONT dialogFont = reinterpret_cast<HFONT>(SendDlgItemMessageW(gLearner, kSayButton, WM_GETFONT, 0, 0));
    struct Case {
      const char* utf8;
      bool shownWhole;
    } cases[] = {
        {"koh-PUR-nih-kus   /k\u0259\u028a\u02c8p\u025c\u02d0n\u026ak\u0259s/", true},
        {"MAIR trang-kwil-ih-TAY-tis ser-uh-NIH-tay-tis   /\u02c8m\u0251\u02d0re\u026a tr\u00e6\u014bkw\u026al\u026a"
         "\u02c8te\u026at\u026as s\u025b\u0279\u025b\u02c8n\u026at\u0251\u02d0t\u026as/ (Mare Tranquillitatis Serenitatis)",
         false},
    };
    RECT client{};
    GetClientRect(gLearner, &client);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.utf8);
      win32_.setItemUnicodeText(dlg(), kPronunciationLine, c.utf8);
      const std::wstring text = wideFromUtf8(c.utf8);
      std::wstring shown(512, L'\0');
      shown.resize(size_t(GetWindowTextW(line, shown.data(), int(shown.size()))));
      EXPECT_TRUE(shown == text) << narrow(shown);
      const std::wstring face = faceOf(line);
      bool listed = false;
      for (const wchar_t* f : kUnicodeFaces) listed = listed || face == f;
      EXPECT_TRUE(listed) << narrow(face);
      const auto font = reinterpret_cast<HFONT>(SendMessageW(line, WM_GETFONT, 0, 0));
      EXPECT_NE(font, dialogFont);
      EXPECT_TRUE(drawsEveryLetter(font, text)) << narrow(face) << " lacks a letter";
      const bool ellipsis = (GetWindowLongW(line, GWL_STYLE) & SS_ELLIPSISMASK) == SS_ENDELLIPSIS;
      EXPECT_EQ(ellipsis, !c.shownWhole);
      // Within the dialog's margin: the map's panel begins beyond it.
      const RECT place = placeOf(gLearner, line);
      EXPECT_LE(place.right, client.right - place.left);
    }
    // At a new density the line keeps its face, made again at that density.
    win32_.setItemUnicodeText(dlg(), kPronunciationLine, cases[0].utf8);
    const unsigned dpi = GetDpiForWindow(gLearner) == 192 ? 120 : 192;
    RECT suggested{0, 0, 1000, 1000};
    SendMessageW(gLearner, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&suggested));
    const auto denser = reinterpret_cast<HFONT>(SendMessageW(line, WM_GETFONT, 0, 0));
    LOGFONTW face{};
    GetObjectW(denser, sizeof face, &face);
    EXPECT_EQ(face.lfHeight, -MulDiv(8, int(dpi), 72));
    EXPECT_TRUE(drawsEveryLetter(denser, wideFromUtf8(cases[0].utf8)));
    EXPECT_NE(denser, reinterpret_cast<HFONT>(SendDlgItemMessageW(gLearner, kSayButton, WM_GETFONT, 0, 0)));

    win32_.setItemText(dlg(), kPronunciationLine, "koh-PUR-nih-kus");
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(line, WM_GETFONT, 0, 0)),
              reinterpret_cast<HFONT>(SendDlgItemMessageW(gLearner, kSayButton, WM_GETFONT, 0, 0)));
    EXPECT_EQ(GetWindowLongW(line, GWL_STYLE) & SS_ELLIPSISMASK, 0);
    char text[32];
    win32_.getItemText(dlg(), kPronunciationLine, text, sizeof text);
    EXPECT_STREQ(text, "koh-PUR-nih-kus");
    // A picture has no text to take.
    win32_.setItemUnicodeText(dlg(), kMapPicture, "/k\u0259\u028a/");
    EXPECT_EQ(GetWindowTextLengthW(GetDlgItem(gLearner, kMapPicture)), 0);
  }});
}

// Hidden controls take no Tab stop; shown by the program, they take their
// place in reading order (the map's view after Exit on its line). A hidden
// control that had the focus hands it on.
TEST_F(Win32Learner, TabPassesHiddenControlsAndReachesThemOnceShown) {
  const std::vector<int> withoutMap = {kNameList,    kSayButton,  kSayNextButton, kSayManyButton,
                                       kPracticeButton, kOptionsButton, kShowMapBox, kSlowBox,
                                       kIdCancel,    kHideLogoBox, kFilterPopup,  kNameList};
  const std::vector<int> withMap = {kNameList,   kSayButton,     kSayNextButton, kSayManyButton, kPracticeButton,
                                    kOptionsButton, kShowMapBox, kSlowBox,      kIdCancel,      kMapViewPopup,
                                    kHideLogoBox, kFilterPopup,  kNameList};
  const std::vector<int> withoutSlow = {kNameList,   kSayButton,     kSayNextButton, kSayManyButton, kPracticeButton,
                                        kOptionsButton, kShowMapBox, kIdCancel,     kMapViewPopup,  kHideLogoBox,
                                        kFilterPopup, kNameList};
  std::vector<std::function<void()>> steps;
  auto walk = [&steps](const std::vector<int>* order, const char* when) {
    for (size_t i = 0; i < order->size(); ++i) {
      steps.push_back([order, i, when] {
        EXPECT_EQ(focusedItem(gLearner), (*order)[i]) << when << ": Tab " << i;
        if (i + 1 < order->size()) pressKey(VK_TAB);
      });
    }
  };
  walk(&withoutMap, "map hidden");
  steps.push_back([this] { showMapPanel(true); });
  walk(&withMap, "map shown");
  steps.push_back([] { SetFocus(GetDlgItem(gLearner, kSlowBox)); });
  steps.push_back([this] {
    win32_.showItem(dlg(), kSlowBox, false);
    EXPECT_NE(focusedItem(gLearner), kSlowBox);
    SetFocus(GetDlgItem(gLearner, kNameList));
  });
  walk(&withoutSlow, "Slow hidden");
  inLearnersDialog(std::move(steps));
}

TEST_F(Win32Learner, AltPPressesPracticeAndAltCOpensTheFilter) {
  static std::vector<int> pressed;
  pressed.clear();
  runSteps({[] { SetForegroundWindow(gLearner); }, [] { pressKey('P', VK_MENU); }, [] {
    EXPECT_EQ(pressed, std::vector<int>{kPracticeButton});
    pressKey('C', VK_MENU);
  }, [this] {
    EXPECT_NE(SendDlgItemMessageW(gLearner, kFilterPopup, CB_GETDROPPEDSTATE, 0, 0), 0);
    SendDlgItemMessageW(gLearner, kFilterPopup, CB_SHOWDROPDOWN, FALSE, 0);
    win32_.endDialog(dlg(), 0);
  }});
  win32_.runModalDialog(kLearnerDialogID, nullptr, [](WindowHandle dlg, unsigned message, uintptr_t wParam, intptr_t) {
    if (message == kMsgInitDialog) gLearner = reinterpret_cast<HWND>(dlg);
    if (message == kMsgCommand && (wParam >> 16) == kButtonClicked) pressed.push_back(int(wParam & 0xFFFF));
    return 0;
  }, 0);
}

TEST(Win32Clock, TheClockIsTheSystemsAndTheSeedDiffersAtEachStart) {
  Win32Platform a(GetModuleHandleW(nullptr)), b(GetModuleHandleW(nullptr));
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const int64_t system = int64_t((uint64_t(now.dwHighDateTime) << 32 | now.dwLowDateTime) / 10000000ULL) -
                         11644473600LL;  // from 1601 to 1970
  EXPECT_LE(std::abs(a.currentTime() - system), 1);
  EXPECT_NE(a.randomSeed(), b.randomSeed());
}

}  // namespace

}  // namespace parlomat
