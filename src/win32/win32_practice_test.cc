// The Practice dialog on the system's dialogs (under wine): opened from the
// learner's dialog by the real program (its layout at the system's density,
// with screenshots, a pick and a grade, the keyboard), and the calls it
// makes of the back-end on its own: names on push buttons, buttons hidden
// while they have the focus; and where the user's days begin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "logic/text/text_1252.h"
#include "program_in_library.h"
#include "watched_platform.h"
#include "win32/dialog_layout.h"
#include "win32/unicode_font.h"
#include "win32/wide_text.h"
#include "win32/win32_platform.h"
#include "win32/win32_test_support.h"

namespace parlomat {

namespace {

HWND itemOf(HWND dialog, int id) { return GetDlgItem(dialog, id); }
bool shown(HWND dialog, int id) { return IsWindowVisible(itemOf(dialog, id)) != FALSE; }
// A control's text as it shows, UTF-8.
std::string utf8Text(HWND dialog, int id) {
  const std::wstring text = textOf(itemOf(dialog, id));
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}
// A control's whole text as the program set it, UTF-8.
std::string wholeText(Win32Platform& win32, HWND dialog, int id) {
  char text[256];
  win32.getItemText(reinterpret_cast<WindowHandle>(dialog), id, text, sizeof text);
  return cp1252ToUtf8(text);
}
HFONT fontOf(HWND control) { return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)); }

// Steps that check Tab from the first control visits `order` and comes round.
void addTabWalk(std::vector<std::function<void()>>& steps, HWND* dialog, std::vector<int> order, const char* when) {
  steps.push_back([dialog, first = order[0]] { SetFocus(itemOf(*dialog, first)); });
  for (size_t i = 0; i < order.size(); ++i) {
    steps.push_back([dialog, order, i, when] {
      EXPECT_EQ(focusedItem(*dialog), order[i]) << when << ": Tab " << i;
      if (i + 1 < order.size()) pressKey(VK_TAB);
    });
  }
}

class Win32PracticeLayout : public ::testing::Test {
 protected:
  Win32PracticeLayout() : win32_(GetModuleHandleW(nullptr)), watched_(win32_, isOnScreen) {}
  Win32Platform win32_;
  WatchedPlatform watched_;
};

// The Listen drill: the first name plays once the dialog is seen; a right
// pick by the keyboard, Enter for the next, a wrong pick and Tab on from it;
// then the Say drill: the name heard on request, graded.
TEST_F(Win32PracticeLayout, ThePracticeDialogOpenedFromTheLearnersDialogTakesPicksAndGrades) {
  LibraryFolder library(kPracticeNames);
  static HWND learner = nullptr, practice = nullptr;
  static std::string first, second, asked;
  static size_t mark = 0;
  std::vector<std::string>& notes = watched_.notes;
  std::vector<std::function<void()>> steps;
  steps.push_back([] {});
  steps.push_back([this] {
    learner = reinterpret_cast<HWND>(watched_.open().back());
    SetForegroundWindow(learner);
    SendMessageW(itemOf(learner, kPracticeButton), BM_CLICK, 0, 0);
  });
  steps.push_back([] {});
  steps.push_back([this, &notes] {
    ASSERT_EQ(watched_.open().size(), 2u);
    practice = reinterpret_cast<HWND>(watched_.open().back());
    const auto init = std::find(notes.begin(), notes.end(), "init 132");
    ASSERT_NE(init, notes.end());
    ASSERT_GE(notes.end() - init, 3);
    EXPECT_EQ(init[1], "shown 132") << "told of its showing once it is on the screen";
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "shown 132"), 1);
    first = lastPlayed(notes);
    EXPECT_EQ(init[2], "play Audio/" + first + ".QebA") << "the first name plays once the dialog is seen";
    EXPECT_EQ(utf8Text(practice, kPracticePrompt), "Which name is it?");
    std::set<std::string> offered;
    for (int id : kPracticeChoices) {
      EXPECT_TRUE(shown(practice, id)) << id;
      offered.insert(wholeText(win32_, practice, id));
    }
    EXPECT_EQ(offered.size(), kPracticeNames.size());
    EXPECT_TRUE(offered.count(first));
    expectTidy(practice);
    keepPicture(practice, "practice-listen");
    SetForegroundWindow(practice);
  });
  addTabWalk(steps, &practice,
             {kDrillPopup, kNewPerDayField, kPracticeChoices[0], kPracticeChoices[1], kPracticeChoices[2], kPracticeChoices[3], kReplayButton,
              kSlowReplayButton, kIdCancel, kDrillPopup},
             "a question");
  steps.push_back([this] {
    for (int id : kPracticeChoices)
      if (wholeText(win32_, practice, id) == first) SetFocus(itemOf(practice, id));
    pressKey(VK_SPACE);
  });
  steps.push_back([&notes] {
    // A right pick: the choice goes, the focus stays in the dialog.
    EXPECT_EQ(utf8Text(practice, kPracticeResult), "Right: " + first + ".");
    for (int id : kPracticeChoices) EXPECT_FALSE(shown(practice, id)) << id;
    for (int id : {kReplayButton, kSlowReplayButton, kNextButton}) EXPECT_TRUE(shown(practice, id)) << id;
    EXPECT_EQ(GetFocus(), practice) << "the focus left with the choice";
    const LibraryName* entry = findName(kPracticeNames, first);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(utf8Text(practice, kPracticeSaying), entry->respelling + "   /" + entry->ipa + "/");
    EXPECT_TRUE(drawsEveryLetter(fontOf(itemOf(practice, kPracticeSaying)), textOf(itemOf(practice, kPracticeSaying))));
    expectTidy(practice);
    keepPicture(practice, "practice-listen-answered");
    mark = notes.size();
    pressKey(VK_RETURN);
  });
  steps.push_back([this, &notes] {
    // Enter is the hidden default: the next question, its name played.
    EXPECT_EQ(utf8Text(practice, kPracticePrompt), "Which name is it?");
    EXPECT_FALSE(shown(practice, kNextButton));
    second = lastPlayed(notes, mark);
    EXPECT_FALSE(second.empty()) << "the next name was not played";
    mark = notes.size();
    for (int id : kPracticeChoices)
      if (wholeText(win32_, practice, id) != second) SetFocus(itemOf(practice, id));
    pressKey(VK_SPACE);
  });
  steps.push_back([&notes] {
    // A wrong pick plays the right name again; Tab goes on from the choice.
    EXPECT_EQ(utf8Text(practice, kPracticeResult), "It was " + second + ".");
    EXPECT_EQ(lastPlayed(notes, mark), second);
    pressKey(VK_TAB);
  });
  steps.push_back([] {
    EXPECT_EQ(focusedItem(practice), kReplayButton);
    // The Say drill, chosen as the list reports a choice.
    SendDlgItemMessageW(practice, kDrillPopup, CB_SETCURSEL, 1, 0);
    SendMessageW(practice, WM_COMMAND, MAKEWPARAM(kDrillPopup, CBN_SELCHANGE), LPARAM(itemOf(practice, kDrillPopup)));
    const std::string prompt = utf8Text(practice, kPracticePrompt);
    ASSERT_EQ(prompt.rfind("Say it aloud: ", 0), 0u) << prompt;
    asked = prompt.substr(14);
    for (int id : {kHearItButton, kPracticeGrades[0], kPracticeGrades[1], kPracticeGrades[2], kPracticeGrades[3]}) EXPECT_TRUE(shown(practice, id)) << id;
    for (int id : {kPracticeChoices[0], kReplayButton, kSlowReplayButton, kNextButton}) EXPECT_FALSE(shown(practice, id)) << id;
  });
  addTabWalk(steps, &practice,
             {kDrillPopup, kNewPerDayField, kHearItButton, kPracticeGrades[0], kPracticeGrades[1], kPracticeGrades[2], kPracticeGrades[3], kIdCancel,
              kDrillPopup},
             "say");
  steps.push_back([&notes] {
    mark = notes.size();
    SendMessageW(itemOf(practice, kHearItButton), BM_CLICK, 0, 0);
    EXPECT_EQ(lastPlayed(notes, mark), asked);
    const LibraryName* entry = findName(kPracticeNames, asked);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(utf8Text(practice, kPracticeSaying), entry->respelling + "   /" + entry->ipa + "/");
    expectTidy(practice);
    keepPicture(practice, "practice-say");
    const std::string prompt = utf8Text(practice, kPracticePrompt);
    SendMessageW(itemOf(practice, kPracticeGrades[2]), BM_CLICK, 0, 0);
    EXPECT_NE(utf8Text(practice, kPracticePrompt), prompt) << "a grade moves on";
    SendMessageW(itemOf(practice, kIdCancel), BM_CLICK, 0, 0);
  });
  steps.push_back([] { SendMessageW(itemOf(learner, kIdCancel), BM_CLICK, 0, 0); });
  runSteps(std::move(steps));
  runProgram(watched_);
  // Every answer was kept where the program keeps its data.
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(library.dataFolder()))
    kept = kept || (entry.path().filename().string().rfind("progress-", 0) == 0 && entry.file_size() > 0);
  EXPECT_TRUE(kept);
}

HWND gPractice = nullptr;
int rememberingProc(WindowHandle dlg, unsigned message, uintptr_t, intptr_t) {
  if (message == kMsgInitDialog) gPractice = reinterpret_cast<HWND>(dlg);
  return 0;
}

class Win32Practice : public ::testing::Test {
 protected:
  Win32Practice() : win32_(GetModuleHandleW(nullptr)) {}
  WindowHandle dlg() const { return reinterpret_cast<WindowHandle>(gPractice); }
  Win32Platform win32_;
};

// A choice shows a name in the dialog's face where that has its letters,
// else in one that draws them; '&' is a letter. Program text puts the
// dialog's face back.
TEST_F(Win32Practice, AChoiceButtonShowsItsNameInAFaceThatDrawsItsLetters) {
  runSteps({[] {}, [this] {
    HWND button = itemOf(gPractice, kChoiceButton1);
    win32_.showItem(dlg(), kChoiceButton1, true);
    const HFONT dialogFont = fontOf(itemOf(gPractice, kIdCancel));
    struct Case {
      const char* utf8;
      const wchar_t* shown;  // the button's own text
      bool dialogFace;
    } cases[] = {
        {"R\u00e9aumur", L"R\u00e9aumur", true},
        {"Ko\u0159olev \u041a\u043e\u0440\u043e\u043b\u0451\u0432", L"Ko\u0159olev \u041a\u043e\u0440\u043e\u043b\u0451\u0432", false},
        {"Mason & Dixon", L"Mason && Dixon", true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.utf8);
      win32_.setItemUnicodeText(dlg(), kChoiceButton1, c.utf8);
      EXPECT_TRUE(textOf(button) == c.shown);
      EXPECT_EQ(fontOf(button) == dialogFont, c.dialogFace);
      EXPECT_TRUE(drawsEveryLetter(fontOf(button), wideFromUtf8(c.utf8)));
      if (c.dialogFace) {
        EXPECT_EQ(wholeText(win32_, gPractice, kChoiceButton1), c.utf8);
      }
      expectTidy(gPractice);
    }
    win32_.setItemText(dlg(), kChoiceButton1, "Kepler");
    EXPECT_TRUE(textOf(button) == L"Kepler");
    EXPECT_EQ(fontOf(button), dialogFont);
    win32_.endDialog(dlg(), 0);
  }});
  EXPECT_EQ(win32_.runModalDialog(kPracticeDialogID, nullptr, rememberingProc, 0), 0) << "the dialog did not open";
}

// A button hidden while it has the focus leaves the focus on the dialog:
// Enter is the dialog's default (the hidden "ok"), Tab and Shift+Tab go on
// from the hidden button's place to the controls shown now.
TEST_F(Win32Practice, AFocusedButtonHiddenLeavesEnterToTheDefaultAndTabToItsPlace) {
  struct Case {
    WORD key, modifier;
    int focused;  // afterwards; 0: a command instead
  } cases[] = {{VK_RETURN, 0, 0}, {VK_TAB, 0, kChoiceButton1 + 3}, {VK_TAB, VK_SHIFT, kChoiceButton1}};
  static std::vector<int> pressed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + c.modifier);
    pressed.clear();
    runSteps({[] {}, [this] {
      for (int id : kPracticeChoices) win32_.showItem(dlg(), id, true);
      SetForegroundWindow(gPractice);
      SetFocus(itemOf(gPractice, kChoiceButton1 + 1));
    }, [this, &c] {
      win32_.showItem(dlg(), kChoiceButton1 + 1, false);
      win32_.showItem(dlg(), kChoiceButton1 + 2, false);
      EXPECT_EQ(GetFocus(), gPractice);
      pressed.clear();
      pressKey(c.key, c.modifier);
    }, [this, &c] {
      if (c.focused != 0) {
        EXPECT_EQ(focusedItem(gPractice), c.focused);
        EXPECT_TRUE(pressed.empty());
      } else {
        EXPECT_EQ(pressed, std::vector<int>{kIdOk});
      }
      win32_.endDialog(dlg(), 0);
    }});
    const intptr_t result = win32_.runModalDialog(kPracticeDialogID, nullptr, [](WindowHandle d, unsigned message, uintptr_t wParam, intptr_t) {
      if (message == kMsgInitDialog) gPractice = reinterpret_cast<HWND>(d);
      if (message == kMsgCommand && (wParam >> 16) == kButtonClicked) pressed.push_back(int(wParam & 0xFFFF));
      return 0;
    }, 0);
    EXPECT_EQ(result, 0) << "the dialog did not open";
  }
}

// Where the user's days begin: the zone the system is in now. The Windows
// test command runs this with TZ set on the wine it starts and the offset
// expected in PARLOMAT_EXPECTED_UTC_OFFSET.
TEST(Win32Clock, TheOffsetFromUtcIsTheZonesNow) {
  const char* expected = getenv("PARLOMAT_EXPECTED_UTC_OFFSET");
  if (expected == nullptr) GTEST_SKIP() << "no zone given";
  Win32Platform win32(GetModuleHandleW(nullptr));
  EXPECT_EQ(win32.utcOffset(), atoi(expected)) << "TZ=" << (getenv("TZ") != nullptr ? getenv("TZ") : "");
}

}  // namespace

}  // namespace parlomat
