// The Win32 dialogs worked by keyboard and mouse under wine: the Tab order,
// the access keys, and a message box that blocks the dialog behind it.
#include <gtest/gtest.h>

#include <vector>

#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "win32/win32_platform.h"
#include "win32/win32_test_support.h"

namespace parlomat {

namespace {

// The commands each dialog heard, by dialog.
struct Heard {
  HWND dialog;
  int item;
  unsigned code;
};
std::vector<Heard> gHeard;
std::vector<HWND> gOpened;

int listeningProc(WindowHandle dlg, unsigned message, uintptr_t wParam, intptr_t) {
  HWND hwnd = reinterpret_cast<HWND>(dlg);
  if (message == kMsgInitDialog) {
    gOpened.push_back(hwnd);
    return 1;
  }
  if (message == kMsgCommand) gHeard.push_back({hwnd, int(wParam & 0xFFFF), unsigned(wParam >> 16)});
  return 0;
}

bool heard(HWND dialog, int item) {
  for (const Heard& h : gHeard)
    if (h.dialog == dialog && h.item == item) return true;
  return false;
}

class Win32Input : public ::testing::Test {
 protected:
  Win32Input() : win32_(GetModuleHandleW(nullptr)) {
    gHeard.clear();
    gOpened.clear();
  }

  // Opens dialog `id` (over `owner`) and runs `steps` inside it, the first
  // once it shows; the dialog is the foreground window, as the user's is.
  intptr_t open(int16_t id, HWND owner, std::vector<std::function<void()>> steps) {
    steps.insert(steps.begin(), [] { SetForegroundWindow(gOpened.back()); });
    runSteps(std::move(steps));
    return win32_.runModalDialog(id, reinterpret_cast<WindowHandle>(owner), listeningProc, 0);
  }
  void end(HWND dialog) { win32_.endDialog(reinterpret_cast<WindowHandle>(dialog), 0); }

  Win32Platform win32_;
};

TEST_F(Win32Input, TabWalksEveryControlInReadingOrderAndShiftTabWalksBack) {
  struct Case {
    int16_t dialog;
    std::vector<int> order;  // from the control that has the focus at first
  } cases[] = {
      {kOptionsDialogID, {kRepeatField, kDelayField, kSayManyField, kUseAltsBox, kIdOk, kRepeatField}},
      {kMainDialogID,
       {kNameList, kSayButton, kSayNextButton, kSayManyButton, kOptionsButton, kIdCancel, kHideLogoBox,
        kFilterPopup, kNameList}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    std::vector<std::function<void()>> steps;
    for (size_t i = 0; i < c.order.size(); ++i) {
      steps.push_back([&c, i] {
        EXPECT_EQ(focusedItem(gOpened.back()), c.order[i]) << "Tab " << i;
        if (i + 1 < c.order.size()) pressKey(VK_TAB);
      });
    }
    steps.push_back([] { pressKey(VK_TAB, VK_SHIFT); });
    steps.push_back([&c, this] {
      EXPECT_EQ(focusedItem(gOpened.back()), c.order[c.order.size() - 2]) << "Shift+Tab";
      end(gOpened.back());
    });
    open(c.dialog, nullptr, std::move(steps));
  }
}

// The options open in their first field with its number selected: what is
// typed at once replaces it.
TEST_F(Win32Input, TheOptionsOpenWithTheFirstFieldsTextSelected) {
  static Win32Platform* self = nullptr;
  self = &win32_;
  runSteps({[] { SetForegroundWindow(gOpened.back()); }, [] {
    HWND field = GetDlgItem(gOpened.back(), kRepeatField);
    EXPECT_EQ(GetFocus(), field);
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u);
    pressKey('7');
  }, [this] {
    wchar_t text[8];
    GetDlgItemTextW(gOpened.back(), kRepeatField, text, 8);
    EXPECT_STREQ(text, L"7");
    end(gOpened.back());
  }});
  // As the program fills them, before they show.
  win32_.runModalDialog(kOptionsDialogID, nullptr, [](WindowHandle dlg, unsigned message, uintptr_t wParam,
                                                      intptr_t lParam) {
    if (message == kMsgInitDialog) {
      self->setItemText(dlg, kRepeatField, "10");
      self->setItemText(dlg, kDelayField, "1.0");
    }
    return listeningProc(dlg, message, wParam, lParam);
  }, 0);
}

TEST_F(Win32Input, AltAndALetterOpenTheFilterAndPressOptions) {
  open(kMainDialogID, nullptr, {[] { pressKey('O', VK_MENU); }, [] {
    EXPECT_TRUE(heard(gOpened.back(), kOptionsButton));
    pressKey('C', VK_MENU);
  }, [this] {
    HWND main = gOpened.back();
    EXPECT_NE(SendDlgItemMessageW(main, kFilterPopup, CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_EQ(focusedItem(main), kFilterPopup);
    SendDlgItemMessageW(main, kFilterPopup, CB_SHOWDROPDOWN, FALSE, 0);
    end(main);
  }});
}

// A click on the options behind a message box does nothing: the box is
// theirs and blocks them until it is answered, and Escape answers it.
TEST_F(Win32Input, AMessageBoxBlocksTheDialogItOpensOver) {
  static HWND box = nullptr;
  open(kMainDialogID, nullptr, {
      [this] {
        win32_.runModalDialog(kOptionsDialogID, reinterpret_cast<WindowHandle>(gOpened.back()),
                              listeningProc, 0);
      },
      [this] { win32_.messageBox("Invalid number used", "Value was reset to an allowed value."); },
      [] {
        HWND options = gOpened.back();
        box = FindWindowW(nullptr, L"Invalid number used");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(GetWindow(box, GW_OWNER), options);
        EXPECT_FALSE(IsWindowEnabled(options));
        // A point of "OK" (or else of the check box) the box leaves bare.
        RECT cover{};
        GetWindowRect(box, &cover);
        for (int item : {int(kIdOk), int(kUseAltsBox)}) {
          RECT target{};
          GetWindowRect(GetDlgItem(options, item), &target);
          POINT at{target.left + 3, (target.top + target.bottom) / 2};
          if (PtInRect(&cover, at)) at.x = target.right - 3;
          if (PtInRect(&cover, at)) continue;
          clickAt(at);
          return;
        }
        ADD_FAILURE() << "the box covers the options' buttons";
      },
      [] {
        HWND options = gOpened.back();
        EXPECT_FALSE(heard(options, kIdOk));
        EXPECT_FALSE(heard(options, kUseAltsBox));
        EXPECT_TRUE(IsWindow(options) && IsWindowVisible(options));
        EXPECT_TRUE(IsWindowVisible(box)) << "the box went behind or away";
        EXPECT_EQ(GetForegroundWindow(), box);
        pressKey(VK_ESCAPE);
      },
      [this] {
        HWND options = gOpened.back();
        EXPECT_FALSE(IsWindow(box));
        EXPECT_TRUE(IsWindowEnabled(options));
        end(options);
      },
      [this] { end(gOpened.front()); },
  });
}

}  // namespace

}  // namespace parlomat
