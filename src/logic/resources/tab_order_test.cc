#include "logic/resources/tab_order.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "logic/resources/control_ids.h"
#include "platform/platform.h"

namespace parlomat {

namespace {

std::vector<int> idsInTabOrder(const DialogTemplate& dialog) {
  std::vector<int> ids;
  for (size_t i : tabOrder(dialog)) ids.push_back(dialog.controls[i].id);
  return ids;
}

// Every control a user can work, in the order the dialogs read: hidden and
// disabled ones, labels and the logo are passed.
TEST(TabOrder, EveryShownControlInReadingOrder) {
  EXPECT_EQ(idsInTabOrder(*findDialogTemplate(kMainDialogID)),
            (std::vector<int>{kFilterPopup, kNameList, kSayButton, kSayNextButton, kSayManyButton,
                              kOptionsButton, kIdCancel, kHideLogoBox}));
  EXPECT_EQ(idsInTabOrder(*findDialogTemplate(kOptionsDialogID)),
            (std::vector<int>{kRepeatField, kDelayField, kSayManyField, kUseAltsBox, kIdOk}));
}

// The learner's dialog: its own controls in their lines, and the map's
// view choice, hidden until the program shows the panel, on the line of
// "Show Map" at its far end; the hidden default button last.
TEST(TabOrder, HiddenStopsTakeTheirPlaceInReadingOrderWhenAskedFor) {
  const DialogTemplate& learner = *findDialogTemplate(kLearnerDialogID);
  std::vector<int> ids;
  for (size_t i : tabOrderWithHidden(learner)) ids.push_back(learner.controls[i].id);
  EXPECT_EQ(ids, (std::vector<int>{kFilterPopup, kNameList, kSayButton, kSayNextButton, kSayManyButton,
                                   kPracticeButton, kOptionsButton, kShowMapBox, kSlowBox, kIdCancel,
                                   kMapViewPopup, kHideLogoBox, kIdOk}));
  EXPECT_EQ(idsInTabOrder(learner),
            (std::vector<int>{kFilterPopup, kNameList, kSayButton, kSayNextButton, kSayManyButton,
                              kPracticeButton, kOptionsButton, kShowMapBox, kSlowBox, kIdCancel,
                              kHideLogoBox}));
  EXPECT_EQ(learner.controls[firstFocus(learner)].id, kNameList);
  // The stops shown at first keep their order among themselves.
  for (int16_t id : {kMainDialogID, kOptionsDialogID, kLearnerDialogID}) {
    const DialogTemplate& dialog = *findDialogTemplate(id);
    std::vector<size_t> shown;
    for (size_t i : tabOrderWithHidden(dialog))
      if (hasStyle(dialog.controls[i].style, kWsVisible)) shown.push_back(i);
    EXPECT_EQ(shown, tabOrder(dialog)) << id;
  }
}

TEST(TabOrder, TheFocusStartsInTheFirstFieldThatTakesTyping) {
  const DialogTemplate& main = *findDialogTemplate(kMainDialogID);
  EXPECT_EQ(main.controls[firstFocus(main)].id, kNameList);
  const DialogTemplate& options = *findDialogTemplate(kOptionsDialogID);
  EXPECT_EQ(options.controls[firstFocus(options)].id, kRepeatField);
}

// Small made-up dialogs for the rules themselves.
constexpr uint32_t kButton = kWsChild | kWsVisible | kWsTabStop | kBsPushButton;
constexpr uint32_t kDropDown = kWsChild | kWsVisible | kWsTabStop | kCbsDropDownList;

DialogTemplate dialogOf(const ControlTemplate* controls, size_t count) {
  return {1, "t", 0, "MS Sans Serif", 8, 200, 200, controls, count};
}

TEST(TabOrder, LinesAreReadFromTheTopAndEachFromTheLeft) {
  using C = ControlClass;
  // A tall control on the left holds a column of buttons on its line; the
  // button a unit above its top still belongs there. Listed out of order.
  const ControlTemplate controls[] = {
      {5, C::Button, "below", kButton, 0, 10, 120, 40, 14},
      {4, C::Button, "column 2", kButton, 0, 150, 40, 40, 14},
      {2, C::Edit, "", kWsChild | kWsVisible | kWsTabStop, 0, 10, 20, 100, 80},
      {3, C::Button, "column 1", kButton, 0, 150, 19, 40, 14},
      {1, C::Button, "top", kButton, 0, 150, 2, 40, 14},
  };
  const DialogTemplate dialog = dialogOf(controls, std::size(controls));
  // "top" ends at 16, before the field begins: a line of its own.
  EXPECT_EQ(idsInTabOrder(dialog), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(firstFocus(dialog), 2u);
}

TEST(TabOrder, ADropDownListStandsOnItsLineByItsClosedHeight) {
  using C = ControlClass;
  // Its template height reaches over the field below; closed, it does not.
  const ControlTemplate controls[] = {
      {2, C::Edit, "", kWsChild | kWsVisible | kWsTabStop, 0, 5, 30, 100, 12},
      {1, C::ComboBox, "", kDropDown, 0, 50, 5, 100, 140},
  };
  const DialogTemplate dialog = dialogOf(controls, std::size(controls));
  EXPECT_EQ(idsInTabOrder(dialog), (std::vector<int>{1, 2}));
  EXPECT_EQ(shownHeight(controls[1]), 14);
  EXPECT_EQ(shownHeight(controls[0]), 12);
}

TEST(TabOrder, WithNothingToTypeInTheFocusStartsAtTheFirstAndWithNothingAtAllNowhere) {
  using C = ControlClass;
  const ControlTemplate controls[] = {
      {1, C::Static, "label", kWsChild | kWsVisible | kWsTabStop, 0, 5, 5, 40, 8},
      {2, C::Button, "hidden", kWsChild | kWsTabStop, 0, 5, 20, 40, 14},
      {3, C::Button, "disabled", kButton | kWsDisabled, 0, 5, 40, 40, 14},
      {4, C::Button, "no stop", kWsChild | kWsVisible, 0, 5, 60, 40, 14},
      {5, C::ComboBox, "", kDropDown, 0, 60, 60, 40, 60},
  };
  EXPECT_EQ(firstFocus(dialogOf(controls, 5)), 4u);
  EXPECT_EQ(firstFocus(dialogOf(controls, 4)), 4u);
  EXPECT_TRUE(tabOrder(dialogOf(controls, 4)).empty());
}

}  // namespace

}  // namespace parlomat
