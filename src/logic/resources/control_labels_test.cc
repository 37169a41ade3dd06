/*
 * Checks the names built from the real templates. Number fields take the label on their left plus
 * their unit, the name list and filter take the label above or beside them, and buttons take their
 * own text. On the main dialog, only the count label joins the text after it.
 */
#include "logic/resources/control_labels.h"

#include <gtest/gtest.h>

namespace parlomat {
namespace {

TEST(ControlLabels, EachControlIsNamedByItsTextOrTheLabelBesideOrAboveItWithItsUnit) {
  struct Case {
    int16_t dialog;
    int item;
    const char* name;
  } cases[] = {
      {kOptionsDialogID, 1141, "Pronounce Each Name, times"},
      {kOptionsDialogID, 1153, "Delay between, seconds"},
      {kOptionsDialogID, 1154, "Say Many, features"},
      {kOptionsDialogID, 1143, "Use Alternate Pronounciations"},
      {kMainDialogID, 999, "Pronounce:"},
      {kMainDialogID, 1006, "Choose from:"},
      {kMainDialogID, 1139, "Say"},
      {kMainDialogID, 1150, "Hide Logo"},
  };
  for (const Case& c : cases) {
    const DialogTemplate& dialog = *findDialogTemplate(c.dialog);
    EXPECT_EQ(controlName(dialog, *findControlTemplate(dialog, c.item)), c.name) << c.item;
  }
}

TEST(ControlLabels, TheLogoIsNamedAsTheProgramsLogoAndOnlyTheCountJoinsTheLabelAfterIt) {
  const DialogTemplate& main = *findDialogTemplate(kMainDialogID);
  for (size_t i = 0; i < main.numControls; ++i) {
    const ControlTemplate& c = main.controls[i];
    // Any bitmap static, here the logo, gets the fixed logo name.
    if ((c.style & 0x1F) == kSsBitmap) {
      EXPECT_EQ(controlName(main, c), "Zeror Parlomat logo");
    }
    const ControlTemplate* joined = joinedLabel(main, c);
    // 1138 is the "9300" count. Every other main control, "Names available." included, must join
    // nothing.
    if (c.id == 1138)
      EXPECT_STREQ(joined != nullptr ? joined->text : "(none)", "Names available.");
    else
      EXPECT_EQ(joined, nullptr) << i;
  }
}

}  // namespace
}  // namespace parlomat
