// Ending the program from outside: the requests that reach the event loop,
// and what ending does to open dialogs, message boxes, timers and sound.
#include "desktop/end_requests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

#include "desktop_test_support.h"

namespace parlomat {

namespace {

using EndTest = DesktopTest;

TEST_F(EndTest, SignalsAndTheSessionsQuitArriveOnTheEventLoop) {
  int requests = 0;
  ASSERT_TRUE(desktop::watchEndRequests([&requests] { ++requests; }));
  struct Case {
    const char* what;
    int signal;  // 0: the session manager's Quit event
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}, {"Quit", 0}};
  for (const Case& c : cases) {
    requests = 0;
    if (c.signal != 0)
      raise(c.signal);
    else
      QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    // Not inside the handler: only when the loop next runs.
    EXPECT_EQ(requests, 0) << c.what;
    EXPECT_TRUE(QTest::qWaitFor([&requests] { return requests > 0; }, 2000)) << c.what;
    EXPECT_EQ(requests, 1) << c.what;
  }
  desktop::watchEndRequests(nullptr);
}

void noTick(WindowHandle, unsigned, uintptr_t, unsigned long) {}

TEST_F(EndTest, EndingCancelsEveryDialogTopFirstAndClosesTheBoxes) {
  static DesktopPlatform* gDesktop = nullptr;
  static int gBoxResult = -1;
  gDesktop = &desktop;
  // Main dialog, options dialog over it, a message box over that; the end
  // comes while the box is up.
  gOnCommand = [](WindowHandle dlg, Command command) {
    if (command.id == kIdCancel) gDesktop->endDialog(dlg, 7);
  };
  const intptr_t result = runDialog(desktop, kMainDialogID, [](WindowHandle main) {
    auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t) -> int {
      if (messg == kMsgCommand && (wParam & 0xFFFF) == kIdCancel) {
        gCommands.push_back({kIdCancel, 128});
        gDesktop->endDialog(dlg, 5);
      }
      if (messg != kMsgInitDialog) return 1;
      QTimer::singleShot(0, [] {
        QTimer::singleShot(50, [] { gDesktop->endProgram(); });
        gBoxResult = gDesktop->messageBox("Error", "Name not found.");
      });
      return 1;
    };
    EXPECT_EQ(gDesktop->runModalDialog(kOptionsDialogID, main, proc, 0), 5);
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(gBoxResult, 0);  // closed by the end, not by the user
  // The options dialog heard its cancel before the main dialog did.
  EXPECT_EQ(gCommands, (std::vector<Command>{{kIdCancel, 128}, {kIdCancel, kButtonClicked}}));
  // Nothing starts any more.
  EXPECT_TRUE(desktop.ending());
  EXPECT_EQ(desktop.setTimer(10, noTick), 0u);
  EXPECT_EQ(desktop.messageBox("Error", "late"), 0);
}

}  // namespace

}  // namespace parlomat
