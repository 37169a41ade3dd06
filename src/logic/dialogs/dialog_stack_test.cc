#include "logic/dialogs/dialog_stack.h"

#include <gtest/gtest.h>

#include "headless/headless_platform.h"
#include "installed_platform.h"

namespace parlomat {

namespace {

class DialogStack : public ::testing::Test {
 protected:
  void SetUp() override { gDialogStack = DialogStackState{}; }
  void TearDown() override { gDialogStack = DialogStackState{}; }
  HeadlessPlatform platform_;
  InstalledPlatform installed_{platform_};
};

TEST_F(DialogStack, PushesUpToFiveAndRefusesASixth) {
  for (int id = 500; id < 505; ++id) doDlgInit(nullptr, id);
  EXPECT_EQ(gDlgStack, 5);
  doDlgInit(nullptr, 600);
  EXPECT_EQ(gDlgStack, 5);
  EXPECT_EQ(gCurDlgID[4], 504);
}

TEST_F(DialogStack, OkAndCancelOfAnUnknownDialogPopIt) {
  doDlgInit(nullptr, 500);
  doDlgInit(nullptr, 501);
  EXPECT_EQ(mainDlgProc(nullptr, kMsgCommand, kIdOk, 0), 1);
  EXPECT_EQ(gDlgStack, 1);
  EXPECT_EQ(mainDlgProc(nullptr, kMsgCommand, kIdCancel, 0), 1);
  EXPECT_EQ(gDlgStack, 0);
  EXPECT_EQ(mainDlgProc(nullptr, kMsgCommand, kIdCancel, 0), 1) << "an empty stack still ends the dialog";
  EXPECT_EQ(gDlgStack, 0) << "and never goes below 0";
}

TEST_F(DialogStack, OtherMessagesAndCommandsAreLeftAlone) {
  doDlgInit(nullptr, 500);
  EXPECT_EQ(mainDlgProc(nullptr, 0x0200, 0, 0), 0);
  EXPECT_EQ(mainDlgProc(nullptr, kMsgCommand, makeCommandWord(kIdOk, 1), 0), 0) << "OK with a notification code";
  EXPECT_EQ(mainDlgProc(nullptr, kMsgCommand, 1139, 0), 0);
  EXPECT_EQ(gDlgStack, 1);
}

TEST_F(DialogStack, AnUnknownTemplateOpensNothing) {
  EXPECT_EQ(GetNewDialog(130, nullptr, kInFrontOfAll), nullptr);
  EXPECT_EQ(gDlgStack, 0);
}

}  // namespace

}  // namespace parlomat
