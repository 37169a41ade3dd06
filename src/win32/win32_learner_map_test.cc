// The real program's learner's dialog on the system's dialogs (under wine),
// a name chosen from its list with the map on: the pronunciation line shows
// the name's saying, and the map's pixels on the screen are those the map's
// own drawing makes for the name's place, in each view, near side and far;
// at the system's density (the Windows test runs this at each), with
// screenshots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chosen_map.h"
#include "logic/resources/control_ids.h"
#include "logic/text/text_1252.h"
#include "program_in_library.h"
#include "watched_platform.h"
#include "win32/wide_text.h"
#include "win32/win32_platform.h"
#include "win32/win32_test_support.h"

namespace parlomat {

namespace {

HWND itemOf(HWND dialog, int id) { return GetDlgItem(dialog, id); }

std::string utf8Of(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

// Chooses `row` of the drop-down or list `id` as the user's pick reports it.
void choose(HWND dialog, int id, int row) {
  SendDlgItemMessageW(dialog, id, CB_SETCURSEL, WPARAM(row), 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(itemOf(dialog, id)));
}

class Win32LearnerMapLayout : public ::testing::Test {
 protected:
  Win32LearnerMapLayout() : win32_(GetModuleHandleW(nullptr)), watched_(win32_, isOnScreen) {}
  Win32Platform win32_;
  WatchedPlatform watched_;
};

TEST_F(Win32LearnerMapLayout, AChosenNameShowsItsSayingAndTheMapDrawnForItsPlaceInEveryView) {
  LibraryFolder library(kMapNames);
  static HWND learner = nullptr;
  std::vector<std::function<void()>> steps;
  steps.push_back([] {});
  steps.push_back([this] {
    learner = reinterpret_cast<HWND>(watched_.open().back());
    const std::vector<std::string>& notes = watched_.notes;
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "shown 131"), 1) << "the program draws once told it is seen";
    // Against the screen's left edge: wider by the map, the dialog would
    // reach past the test screen's right edge, and the screen is read back.
    SetWindowPos(learner, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetForegroundWindow(learner);
    ASSERT_EQ(SendDlgItemMessageW(learner, kShowMapBox, BM_GETCHECK, 0, 0), BST_UNCHECKED)
        << "a new learner starts without the map";
    SendMessageW(itemOf(learner, kShowMapBox), BM_CLICK, 0, 0);
  });
  for (int v = 0; v < int(std::size(kMapViews)); ++v) {
    for (const LibraryName& name : kMapNames) {
      steps.push_back([v, &name] {
        choose(learner, kMapViewPopup, v);
        const LRESULT row = SendDlgItemMessageW(learner, kNameList, CB_FINDSTRINGEXACT, WPARAM(-1),
                                                LPARAM(wideFromUtf8(name.name).c_str()));
        ASSERT_NE(row, CB_ERR) << name.name << " is not listed";
        choose(learner, kNameList, int(row));
      });
      steps.push_back([this, v, &name] {
        SCOPED_TRACE(name.name + " in view " + std::to_string(v + 1));
        const auto dlg = reinterpret_cast<WindowHandle>(learner);
        HWND map = itemOf(learner, kMapPicture);
        ASSERT_TRUE(IsWindowVisible(map));
        EXPECT_EQ(utf8Of(textOf(itemOf(learner, kPronunciationLine))), name.respelling + "   /" + name.ipa + "/");
        const PictureArea area = win32_.pictureArea(dlg, kMapPicture);
        EXPECT_DOUBLE_EQ(area.scale, GetDpiForWindow(learner) / 96.0);
        const ChosenMap expected = chosenMap(area, kMapViews[v], name);
        ASSERT_GT(expected.image.width, 0);
        char caption[256];
        win32_.getItemText(dlg, kMapCaption, caption, sizeof caption);
        EXPECT_EQ(std::string(caption), expected.caption);
        // Read out as its caption says it.
        EXPECT_EQ(utf8Of(textOf(map)), cp1252ToUtf8(expected.caption));
        const std::vector<uint32_t> shown = screenPixels(map, expected.image.width, expected.image.height);
        expectShownAsChosen(expected, shown, name);
        expectTidy(learner);
        if (v == 0 || name.name == "Copernicus")
          keepPicture(learner, shotName(name, v));
      });
    }
  }
  steps.push_back([] { SendMessageW(itemOf(learner, kShowMapBox), BM_CLICK, 0, 0); });
  steps.push_back([] {
    EXPECT_FALSE(IsWindowVisible(itemOf(learner, kMapPicture)));
    SendMessageW(itemOf(learner, kIdCancel), BM_CLICK, 0, 0);
  });
  runSteps(std::move(steps));
  runProgram(watched_);
}

}  // namespace

}  // namespace parlomat
