// The dialogs as built from the templates, and their modal loop.
#include "desktop/dialog_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "desktop/dialog_controls.h"
#include "desktop/name_list_box.h"
#include "desktop_test_support.h"

namespace parlomat {

namespace {

using DialogWindowTest = DesktopTest;


// Compares a shown dialog with the template it came from. It checks the window size and each
// control's rectangle, converted from dialog units at base units of 6 x 13, then each control's
// visibility and, for non-static controls, its enabled state from the style bits. Controls with id
// -1 are skipped because they cannot be looked up by id.
void expectBuiltFromTemplate(WindowHandle dlg, const DialogTemplate& source) {
  const DialogBaseUnits units{6, 13};
  QWidget* window = DesktopPlatform::dialogWidget(dlg);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size(), QSize(dialogUnitsToPixelsX(source.width, units),
                                  dialogUnitsToPixelsY(source.height, units)));
  for (size_t i = 0; i < source.numControls; ++i) {
    const ControlTemplate& c = source.controls[i];
    if (c.id == -1) continue;
    QWidget* widget = DesktopPlatform::controlWidget(dlg, c.id);
    ASSERT_NE(widget, nullptr) << c.id;
    SCOPED_TRACE(c.id);
    const QRect area = dialogUnitsToPixels(c.x, c.y, c.width, c.height, units);
    if (c.controlClass == ControlClass::ComboBox) {
      EXPECT_EQ(widget->pos(), area.topLeft());
      EXPECT_EQ(widget->width(), area.width());
      // The closed drop-down; the name list cut to whole rows.
      EXPECT_LT(widget->height(), area.height());
    } else if (c.controlClass == ControlClass::Static || qobject_cast<QCheckBox*>(widget) != nullptr) {
      // Labels and check boxes grow where their text would be cut.
      EXPECT_TRUE(widget->geometry().contains(area));
    } else {
      EXPECT_EQ(widget->geometry(), area);
    }
    EXPECT_EQ(widget->isVisible(), hasStyle(c.style, kWsVisible));
    // Static controls are left out of the enabled check because a disabled picture label stays
    // enabled (see TheLogoShowsAtItsOwnSize).
    if (c.controlClass != ControlClass::Static) {
      EXPECT_EQ(widget->isEnabled(), !hasStyle(c.style, kWsDisabled));
    }
  }
}

// Besides the generic template check, this pins exact pixel rectangles for two controls, the
// title, the frame buttons, which button is the default and the label texts, so a change in unit
// conversion or template reading shows up as a number mismatch here.
TEST_F(DialogWindowTest, MainDialogHasEveryControlAtItsTemplatePlace) {
  runDialog(desktop, kMainDialogID, [](WindowHandle dlg) {
    expectBuiltFromTemplate(dlg, *findDialogTemplate(kMainDialogID));
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    // At 6 x 13 base units, rounded to the nearest pixel.
    EXPECT_EQ(window->size(), QSize(384, 463));
    EXPECT_EQ(DesktopPlatform::controlWidget(dlg, 999)->geometry(), QRect(11, 57, 273, 144));
    EXPECT_EQ(DesktopPlatform::controlWidget(dlg, 1139)->geometry(), QRect(311, 55, 60, 23));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zeror Parlomat"));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Neither dragged larger nor maximized: the controls would sit in a
    // corner of an empty dialog.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(controlOf<QPushButton>(dlg, 1139)->text(), QStringLiteral("Say"));
    EXPECT_EQ(controlOf<QPushButton>(dlg, 1144)->text(), QStringLiteral("Options..."));
    // Enter in this dialog goes to control 1, not to 1139.
    EXPECT_TRUE(controlOf<QPushButton>(dlg, 1)->isDefault());
    EXPECT_FALSE(controlOf<QPushButton>(dlg, 1139)->isDefault());
    EXPECT_TRUE(controlOf<QPushButton>(dlg, 1147)->isCheckable());  // "Say Many" stays pressed
    // The count and its label read as one.
    EXPECT_EQ(controlOf<QLabel>(dlg, 1138)->text(), QStringLiteral("9300 Names available."));
    EXPECT_EQ(controlOf<QCheckBox>(dlg, 1150)->text(), QStringLiteral("Hide Logo"));
  });
}

// Runs the same generic check on the options dialog. It also requires a fixed size with no
// minimize button, and that 1146 stays disabled and 1144 stays hidden as the template set them.
TEST_F(DialogWindowTest, OptionsDialogHasAFixedFrameAndItsHiddenControlsStayHidden) {
  runDialog(desktop, kOptionsDialogID, [](WindowHandle dlg) {
    expectBuiltFromTemplate(dlg, *findDialogTemplate(kOptionsDialogID));
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pronouncing Options"));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(controlOf<QPushButton>(dlg, 1)->isDefault());
    EXPECT_FALSE(DesktopPlatform::controlWidget(dlg, 1146)->isEnabled());
    EXPECT_FALSE(DesktopPlatform::controlWidget(dlg, 1144)->isVisible());
  });
}

// Finds the first label carrying a pixmap, then checks its size and place in pixels. It must
// ignore the mouse yet stay enabled, so it is not drawn greyed.
TEST_F(DialogWindowTest, TheLogoShowsAtItsOwnSize) {
  runDialog(desktop, kMainDialogID, [](WindowHandle dlg) {
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    const auto labels = window->findChildren<QLabel*>();
    const auto logo = std::find_if(labels.begin(), labels.end(),
                                   [](QLabel* l) { return !l->pixmap().isNull(); });
    ASSERT_NE(logo, labels.end());
    EXPECT_EQ((*logo)->size(), QSize(380, 161));
    EXPECT_EQ((*logo)->pos(), QPoint(3, 297));
    // Disabled: no input, but the picture is not greyed.
    EXPECT_TRUE((*logo)->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE((*logo)->isEnabled());
  });
}

// Tab visits every control a user can work, as the dialog reads, and comes
// round again; hidden and disabled ones are passed.
TEST_F(DialogWindowTest, TabGoesThroughEveryControlInReadingOrder) {
  struct Case {
    int16_t dialog;
    // Each list starts and ends on the same control, so the forward walk proves that Tab wraps
    // around.
    std::vector<int> order;  // from the control that has the focus at first
  } cases[] = {
      {kOptionsDialogID, {1141, 1153, 1154, 1143, 1, 1141}},
      {kMainDialogID, {999, 1139, 1140, 1147, 1144, 2, 1150, 1006, 999}},
  };
  for (const Case& c : cases) {
    runDialog(desktop, c.dialog, [&c](WindowHandle dlg) {
      activate(dlg);
      // Control 999 is a NameListBox whose focus sits in its entry field rather than in the box
      // widget, so the focus is checked there.
      auto focusOf = [dlg](int id) {
        QWidget* w = DesktopPlatform::controlWidget(dlg, id);
        return id == 999 ? static_cast<NameListBox*>(w)->entry() : w;
      };
      EXPECT_TRUE(focusOf(c.order[0])->hasFocus()) << c.order[0];
      for (size_t i = 1; i < c.order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focusOf(c.order[i])->hasFocus()) << c.dialog << ": " << c.order[i];
      }
      // Starts at size - 2 because the focus already sits on the last entry, which equals the
      // first. Backtab then retraces the list down to order[0].
      for (size_t i = c.order.size() - 1; i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_TRUE(focusOf(c.order[i])->hasFocus()) << c.dialog << ": back to " << c.order[i];
      }
    });
  }
}

// The options open with the focus in their first field and its number
// selected: digits typed at once replace it.
TEST_F(DialogWindowTest, TheOptionsOpenWithTheFirstFieldsTextSelected) {
  // The procedure is a lambda with no captures, so that it converts to the procedure type; it
  // reaches the platform through this static, set just before the run.
  static DesktopPlatform* gDesktop = nullptr;
  gDesktop = &desktop;
  testApplication();
  auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t, intptr_t) -> int {
    if (messg != kMsgInitDialog) return 0;
    gDesktop->setItemText(dlg, 1141, "3");
    gDesktop->setItemText(dlg, 1153, "1");
    // Deferred with a zero timer so the keystroke arrives once the dialog is shown and its loop is
    // running, not during initialisation.
    QTimer::singleShot(0, [dlg] {
      activate(dlg);
      // Typing "7" must replace the selected "3" in 1141 rather than add to it, and 1153 must keep
      // its "1".
      QTest::keyClicks(QApplication::focusWidget(), "7");
      char text[8];
      gDesktop->getItemText(dlg, 1141, text, sizeof text);
      EXPECT_STREQ(text, "7");
      gDesktop->getItemText(dlg, 1153, text, sizeof text);
      EXPECT_STREQ(text, "1");
      // Ends the loop so runModalDialog returns and the test can finish.
      gDesktop->endDialog(dlg, 0);
    });
    return 1;
  };
  desktop.runModalDialog(kOptionsDialogID, nullptr, proc, 0);
}

// In each of the two dialogs, every direct child that is not a separate window must report a
// non-empty accessible name. The last run checks the exact names of the name list's entry and of
// the filter combo.
TEST_F(DialogWindowTest, EveryControlHasAnAccessibleName) {
  for (int16_t id : {kMainDialogID, kOptionsDialogID}) {
    runDialog(desktop, id, [id](WindowHandle dlg) {
      const DialogTemplate& source = *findDialogTemplate(id);
      for (QWidget* widget : DesktopPlatform::dialogWidget(dlg)->findChildren<QWidget*>()) {
        if (widget->isWindow() || widget->parentWidget() != DesktopPlatform::dialogWidget(dlg))
          continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << widget->metaObject()->className();
      }
      (void)source;
    });
  }
  runDialog(desktop, kMainDialogID, [](WindowHandle dlg) {
    EXPECT_EQ(controlOf<NameListBox>(dlg, 999)->entry()->accessibleName(), "Pronounce:");
    EXPECT_EQ(DesktopPlatform::controlWidget(dlg, 1006)->accessibleName(), "Choose from:");
  });
}

// controlLabel works on the templates alone, with no dialog open. Each field gets the text of the
// label beside or above it, and a button such as 1139 keeps its own text.
TEST_F(DialogWindowTest, AFieldWithoutTextIsNamedByTheLabelBesideOrAboveIt) {
  struct Case {
    int16_t dialog;
    int item;
    const char* label;
  } cases[] = {
      {kOptionsDialogID, 1141, "Pronounce Each Name"},
      {kOptionsDialogID, 1153, "Delay between"},
      {kOptionsDialogID, 1154, "Say Many:"},
      {kOptionsDialogID, 1143, "Use Alternate Pronounciations"},
      {kMainDialogID, 999, "Pronounce:"},
      {kMainDialogID, 1006, "Choose from:"},
      {kMainDialogID, 1139, "Say"},
  };
  for (const Case& c : cases) {
    const DialogTemplate& dialog = *findDialogTemplate(c.dialog);
    EXPECT_STREQ(controlLabel(dialog, *findControlTemplate(dialog, c.item)), c.label);
  }
}

// controlUnits gives the label naming a field's units, and joinedLabel gives the label read
// together with a field. Only the count 1138 in the main dialog has a joined label, and the final
// loop checks that no options control has one.
TEST_F(DialogWindowTest, NumberFieldsHaveTheirUnitsAndOnlyTheCountJoinsTheLabelAfterIt) {
  struct Case {
    int16_t dialog;
    int item;
    const char* units;     // null: none
    const char* joinedTo;  // null: none
  } cases[] = {
      {kOptionsDialogID, 1141, "times", nullptr},
      {kOptionsDialogID, 1153, "seconds", nullptr},
      {kOptionsDialogID, 1154, "features", nullptr},
      {kOptionsDialogID, 1143, nullptr, nullptr},
      {kMainDialogID, 1138, nullptr, "Names available."},
      {kMainDialogID, 999, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const DialogTemplate& dialog = *findDialogTemplate(c.dialog);
    const ControlTemplate& control = *findControlTemplate(dialog, c.item);
    const char* units = controlUnits(dialog, control);
    // Nulls are shown as "(none)" on both sides so a failure message names the missing value
    // instead of printing a null pointer.
    EXPECT_STREQ(units != nullptr ? units : "(none)", c.units != nullptr ? c.units : "(none)") << c.item;
    const ControlTemplate* joined = joinedLabel(dialog, control);
    EXPECT_STREQ(joined != nullptr ? joined->text : "(none)", c.joinedTo != nullptr ? c.joinedTo : "(none)")
        << c.item;
  }
  // Two labels side by side that are no count stay apart ("times", "Delay between").
  const DialogTemplate& options = *findDialogTemplate(kOptionsDialogID);
  for (size_t i = 0; i < options.numControls; ++i)
    EXPECT_EQ(joinedLabel(options, options.controls[i]), nullptr) << i;
}

// In both main dialogs; the learner's also presses "Practice..." with Alt+P.
TEST_F(DialogWindowTest, AltCOpensTheFilterAndAltOAndAltPPressTheirButtons) {
  struct Case {
    int16_t dialog;
    std::vector<std::pair<Qt::Key, int>> buttons;
  } cases[] = {
      {kMainDialogID, {{Qt::Key_O, 1144}}},
      {kLearnerDialogID, {{Qt::Key_O, 1144}, {Qt::Key_P, 1163}}},
  };
  // For each button, checks that the shortcut is advertised as both tooltip and accessible
  // description. It then checks that Alt plus the key sends exactly one click command for that
  // button, as recorded in gCommands.
  for (const Case& c : cases) {
    runDialog(desktop, c.dialog, [&c](WindowHandle dlg) {
      activate(dlg);
      for (const auto& [key, item] : c.buttons) {
        auto* button = controlOf<QPushButton>(dlg, item);
        // The expected text is built from the key: Qt::Key_O gives "Alt+O".
        const QString keys = QStringLiteral("Alt+") + QKeySequence(key).toString();
        EXPECT_EQ(button->toolTip(), keys);
        EXPECT_EQ(button->accessibleDescription(), keys);
        gCommands.clear();
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_EQ(gCommands, (std::vector<Command>{{item, kButtonClicked}})) << c.dialog << " " << item;
      }
      // Alt+C must move the focus into the filter and drop its list, seen as a kComboDropDown
      // command among any others. The popup is closed again before the callback returns.
      auto* filter = controlOf<QComboBox>(dlg, 1006);
      EXPECT_EQ(filter->toolTip(), QStringLiteral("Alt+C"));
      EXPECT_EQ(filter->accessibleDescription(), QStringLiteral("Alt+C"));
      gCommands.clear();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
      EXPECT_TRUE(filter->hasFocus()) << c.dialog;
      EXPECT_NE(std::find(gCommands.begin(), gCommands.end(), Command{1006, kComboDropDown}), gCommands.end());
      filter->hidePopup();
    });
  }
}

// After endDialog the callback still runs to its end and the dialog's controls still exist; the
// run then returns the 77 given to endDialog.
TEST_F(DialogWindowTest, EndDialogEndsTheLoopWithItsValue) {
  const intptr_t result = runDialog(desktop, kOptionsDialogID, [this](WindowHandle dlg) {
    desktop.endDialog(dlg, 77);
    // Still usable until the loop has returned.
    EXPECT_NE(DesktopPlatform::controlWidget(dlg, 1141), nullptr);
  });
  EXPECT_EQ(result, 77);
}

// Counters and the platform pointer used by the plain-function procedure endAtOnce; each test that
// uses them resets them first.
int gInitCalls = 0;
int gShownCalls = 0;
DesktopPlatform* gEndingDesktop = nullptr;
// Ends the dialog with 5 from inside kMsgInitDialog and counts both that message and
// kMsgShowWindow. It answers 1 to every message.
int endAtOnce(WindowHandle dlg, unsigned messg, uintptr_t, intptr_t) {
  if (messg == kMsgInitDialog) {
    ++gInitCalls;
    gEndingDesktop->endDialog(dlg, 5);
  }
  if (messg == kMsgShowWindow) ++gShownCalls;
  return 1;
}

TEST_F(DialogWindowTest, ADialogEndedWhileItStartsIsNeverShownAndItsValueReturns) {
  gInitCalls = 0;
  gShownCalls = 0;
  gEndingDesktop = &desktop;
  EXPECT_EQ(desktop.runModalDialog(kMainDialogID, nullptr, endAtOnce, 129), 5);
  // Gives any queued show notification time to arrive; none may, because the dialog ended before
  // it was ever shown.
  QTest::qWait(50);
  EXPECT_EQ(gInitCalls, 1);
  EXPECT_EQ(gShownCalls, 0);
}

// Notes a control's paintings.
class PaintWatch final : public QObject {
 public:
  int paints = 0;

 protected:
  // Counts paint events and lets every event pass on, so the control still paints normally.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The procedure hears of the showing after the initialisation, once the
// dialog is on the screen and painted (what it does then is seen), and
// once only: hidden and shown again, or exposed anew, it is not told again.
TEST_F(DialogWindowTest, TheShowingIsToldOnceWhenTheDialogIsOnTheScreenAndPainted) {
  // Static state because the procedure is a lambda with no captures. It is cleared first because
  // it outlives each run.
  static std::vector<std::string> heard;
  static PaintWatch* watch = nullptr;
  static DesktopPlatform* gDesktop = nullptr;
  heard.clear();
  PaintWatch paints;
  watch = &paints;
  gDesktop = &desktop;
  testApplication();
  auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t) -> int {
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    if (messg == kMsgInitDialog) {
      heard.push_back("init");
      DesktopPlatform::controlWidget(dlg, 1139)->installEventFilter(watch);
      // After the first exposure, hides and shows the window again and waits. A second
      // kMsgShowWindow would then appear as a second entry in heard.
      QTimer::singleShot(0, [dlg, window] {
        (void)QTest::qWaitForWindowExposed(window);
        QTest::qWait(50);
        window->hide();
        window->show();
        (void)QTest::qWaitForWindowExposed(window);
        QTest::qWait(50);
        gDesktop->endDialog(dlg, 0);
      });
    } else if (messg == kMsgShowWindow) {
      // The recorded text encodes wParam, and whether the window was exposed and the watched
      // button had painted, at the moment of the message.
      const bool onScreen = window->isVisible() && window->windowHandle()->isExposed();
      heard.push_back("shown " + std::to_string(wParam) + (onScreen ? " on the screen" : "") +
                      (watch->paints > 0 ? " painted" : ""));
    }
    return 1;
  };
  desktop.runModalDialog(kMainDialogID, nullptr, proc, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"init", "shown 1 on the screen painted"}));
}

// Template 300 is not found, so the run returns -1 and endAtOnce never sees kMsgInitDialog. A null
// procedure with a known template also gives -1.
TEST_F(DialogWindowTest, AnUnknownTemplateFailsWithoutCallingTheProcedure) {
  gInitCalls = 0;
  gEndingDesktop = &desktop;
  EXPECT_EQ(desktop.runModalDialog(300, nullptr, endAtOnce, 300), -1);
  EXPECT_EQ(gInitCalls, 0);
  EXPECT_EQ(desktop.runModalDialog(kMainDialogID, nullptr, nullptr, 129), -1);
}

// The lParam of kMsgInitDialog must be the last argument of runModalDialog, here 4242.
TEST_F(DialogWindowTest, TheInitialisationMessageCarriesTheGivenValue) {
  static intptr_t seen = 0;
  seen = 0;
  gEndingDesktop = &desktop;
  auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t, intptr_t lParam) -> int {
    if (messg == kMsgInitDialog) {
      seen = lParam;
      gEndingDesktop->endDialog(dlg, 0);
    }
    return 1;
  };
  desktop.runModalDialog(kOptionsDialogID, nullptr, proc, 4242);
  EXPECT_EQ(seen, 4242);
}

// Opens the options dialog from inside the running main dialog, passing the main dialog as owner.
// The new window's parent widget must be the main window and it must be modal; its end value 3
// comes back to the outer callback.
TEST_F(DialogWindowTest, AnOwnedDialogOpensOverItsOwner) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle main) {
    static WindowHandle owner = nullptr;
    owner = main;
    gEndingDesktop = &desktop;
    auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t, intptr_t) -> int {
      if (messg == kMsgInitDialog) {
        QWidget* window = DesktopPlatform::dialogWidget(dlg);
        EXPECT_EQ(window->parentWidget(), DesktopPlatform::dialogWidget(owner));
        EXPECT_TRUE(window->isModal());
        gEndingDesktop->endDialog(dlg, 3);
      }
      return 1;
    };
    EXPECT_EQ(desktop.runModalDialog(kOptionsDialogID, main, proc, 128), 3);
  });
}

// Shrinking the main dialog by 166 pixels in height keeps the left and top of getWindowRect, and
// the height reported includes the frame. Widening the options dialog by 10 gives exactly 10 more
// width, although both dialogs otherwise have a fixed size.
TEST_F(DialogWindowTest, WindowRectAndResizingKeepTheTopLeftCorner) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    const WindowRect before = desktop.getWindowRect(dlg);
    EXPECT_EQ(before.bottom - before.top, DesktopPlatform::dialogWidget(dlg)->frameGeometry().height());
    desktop.sizeWindow(dlg, before.right - before.left, before.bottom - before.top - 166);
    const WindowRect after = desktop.getWindowRect(dlg);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top - 166);
  });
  runDialog(desktop, kOptionsDialogID, [this](WindowHandle dlg) {
    const WindowRect before = desktop.getWindowRect(dlg);
    desktop.sizeWindow(dlg, before.right - before.left + 10, before.bottom - before.top);
    const WindowRect after = desktop.getWindowRect(dlg);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 10);
  });
}

// Both a handle kept after its dialog ended and a null handle go through every call. Reads yield
// 0, an empty string, -1 or a zero right edge, writes are ignored, and no command reaches any
// procedure.
TEST_F(DialogWindowTest, CallsWithAHandleThatIsNoOpenDialogDoNothing) {
  WindowHandle stale = nullptr;
  runDialog(desktop, kOptionsDialogID, [&stale](WindowHandle dlg) { stale = dlg; });
  gCommands.clear();
  // Preset to "x" so the test sees getItemText clear the buffer.
  char buffer[8] = "x";
  for (WindowHandle dlg : {stale, static_cast<WindowHandle>(nullptr)}) {
    desktop.setItemText(dlg, 1141, "3");
    EXPECT_EQ(desktop.getItemText(dlg, 1141, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
    desktop.listSetRows(dlg, 999, {"A"});
    EXPECT_EQ(desktop.listGetSelection(dlg, 999), -1);
    EXPECT_EQ(desktop.isButtonChecked(dlg, 1143), 0u);
    const WindowRect rect = desktop.getWindowRect(dlg);
    EXPECT_EQ(rect.right, 0);
    desktop.sizeWindow(dlg, 10, 10);
    desktop.endDialog(dlg, 1);
  }
  EXPECT_TRUE(gCommands.empty());
}

}  // namespace

}  // namespace parlomat
