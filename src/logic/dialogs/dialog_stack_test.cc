/*
 * Tests of the dialog stack, with null window handles on a headless platform. Messages are fed
 * straight to doDlgInit and mainDlgProc, so each test checks the depth limit, the popping done by
 * OK and Cancel, the messages left alone, and the show handler, without any dialog on screen.
 */
#include "logic/dialogs/dialog_stack.h"

#include <gtest/gtest.h>

#include "headless/headless_platform.h"

namespace parlomat {

namespace {

class DialogStackTest : public ::testing::Test {
 protected:
  HeadlessPlatform platform_;
  DialogStack stack_;
};

TEST_F(DialogStackTest, PushesUpToFiveAndRefusesASixth) {
  // Five pushes fill kMaxDialogDepth.
  for (int id = 500; id < 505; ++id) doDlgInit(platform_, stack_, nullptr, id);
  EXPECT_EQ(stack_.gDlgStack, 5);
  // The sixth dialog is refused. The depth stays 5 and the top is still 504.
  doDlgInit(platform_, stack_, nullptr, 600);
  EXPECT_EQ(stack_.gDlgStack, 5);
  EXPECT_EQ(stack_.gCurDlgID[4], 504);
}

TEST_F(DialogStackTest, OkAndCancelOfAnUnknownDialogPopIt) {
  doDlgInit(platform_, stack_, nullptr, 500);
  doDlgInit(platform_, stack_, nullptr, 501);
  // Neither id is registered, so the defaults apply: OK pops 501, then Cancel pops 500.
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, kMsgCommand, kIdOk, 0), 1);
  EXPECT_EQ(stack_.gDlgStack, 1);
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, kMsgCommand, kIdCancel, 0), 1);
  EXPECT_EQ(stack_.gDlgStack, 0);
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, kMsgCommand, kIdCancel, 0), 1) << "an empty stack still ends the dialog";
  EXPECT_EQ(stack_.gDlgStack, 0) << "and never goes below 0";
}

TEST_F(DialogStackTest, OtherMessagesAndCommandsAreLeftAlone) {
  doDlgInit(platform_, stack_, nullptr, 500);
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, 0x0200, 0, 0), 0);
  // The notification code 1 in the high word makes wParam differ from kIdOk, so the command
  // returns 0 and nothing is popped.
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, kMsgCommand, makeCommandWord(kIdOk, 1), 0), 0) << "OK with a notification code";
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, kMsgCommand, 1139, 0), 0);
  EXPECT_EQ(stack_.gDlgStack, 1);
}

TEST_F(DialogStackTest, TheShowingReachesTheTopDialogsHandlerAndTheHidingDoesNot) {
  int shown = 0;
  // Only the `shown` member is set, and it counts its calls.
  registerDialog(stack_, 500, {nullptr, nullptr, nullptr, [&shown](WindowHandle) { ++shown; }});
  registerDialog(stack_, 501, {});
  doDlgInit(platform_, stack_, nullptr, 500);
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, kMsgShowWindow, 1, 0), 1);
  // A wParam of 0 is the hiding, which must not reach the handler.
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, kMsgShowWindow, 0, 0), 1);
  EXPECT_EQ(shown, 1);
  doDlgInit(platform_, stack_, nullptr, 501);
  // Dialog 501 is registered with every handler empty.
  EXPECT_EQ(mainDlgProc(platform_, stack_, nullptr, kMsgShowWindow, 1, 0), 1) << "no handler: nothing to do";
  EXPECT_EQ(shown, 1);
}

TEST_F(DialogStackTest, AnUnknownTemplateOpensNothing) {
  // The headless platform knows no template 130, so nothing runs and nothing is pushed.
  EXPECT_EQ(GetNewDialog(platform_, stack_, 130, kInFrontOfAll), nullptr);
  EXPECT_EQ(stack_.gDlgStack, 0);
}

}  // namespace

}  // namespace parlomat
