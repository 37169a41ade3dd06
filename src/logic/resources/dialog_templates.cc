/*
 * Holds every dialog as constant tables: the main, options and practice controls, plus the learner
 * dialog. The learner dialog is built at compile time by appending the learner extras to the main
 * controls. kDialogs lists the four templates, and the two find functions search them linearly by
 * id. They return pointers into static storage that stay valid while the program runs.
 */
#include "logic/resources/dialog_templates.h"

#include <array>
#include <iterator>

#include "logic/resources/control_ids.h"

namespace parlomat {

namespace {

// A visible, left-aligned label that starts a group; kHiddenStatic differs only by lacking
// kWsVisible.
constexpr uint32_t kStatic = kWsChild | kWsVisible | kWsGroup | kSsLeft;
constexpr uint32_t kHiddenStatic = kWsChild | kWsGroup | kSsLeft;
constexpr uint32_t kPushButton = kWsChild | kWsVisible | kWsTabStop | kBsPushButton;
// Number fields are bordered tab stops that scroll horizontally, so a value wider than the field
// can still be typed.
constexpr uint32_t kNumberField = kWsChild | kWsVisible | kWsBorder | kWsTabStop | kEsAutoHScroll;
using C = ControlClass;

// The sorted simple combo 999 keeps the name list always open. The push buttons stand in a column
// at x 207. The id-1 "ok" default button and "About..." (1145) are created without kWsVisible. The
// count 1138 ends 3 units before "Names available." on y 126, which lets joinedLabel pair them.
// std::to_array gives a sized std::array whose size joined can deduce.
constexpr auto kMainControls = std::to_array<ControlTemplate>({
    {999, C::ComboBox, "", kWsChild | kWsVisible | kWsVScroll | kWsTabStop | kCbsSimple | kCbsSort, 0, 7, 35, 182, 95},
    {1139, C::Button, "Say", kPushButton, 0, 207, 34, 40, 14},
    {1140, C::Button, "Say Next", kPushButton, 0, 207, 51, 40, 14},
    {1147, C::Button, "Say Many", kWsChild | kWsVisible | kWsTabStop | kBsAutoCheckBox | kBsPushLike, 0, 207, 72, 40, 14},
    {1144, C::Button, "Options...", kPushButton, 0, 207, 105, 40, 14},
    {2, C::Button, "Exit", kPushButton, 0, 207, 153, 40, 14},
    {1, C::Button, "ok", kWsChild | kWsTabStop | kBsDefPushButton, 0, 205, 214, 40, 14},
    {-1, C::Static, "Pronounce:", kStatic, 0, 8, 25, 52, 8},
    {-1, C::Static, "Names available.", kStatic, 0, 138, 126, 54, 10},
    {1138, C::Static, "9300", kStatic, 0, 119, 126, 16, 8},
    {-1, C::Static, "IDB_LOGO", kWsChild | kWsVisible | kWsDisabled | kSsBitmap, 0, 2, 183, 15, 13},
    {1145, C::Button, "About...", kWsChild | kBsPushButton, 0, 207, 130, 40, 14},
    {1150, C::Button, "Hide Logo", kWsChild | kWsVisible | kWsTabStop | kBsAutoCheckBox | kBsRight, kWsExRight, 193, 173, 56, 8},
    {1006, C::ComboBox, "", kWsChild | kWsVisible | kWsVScroll | kWsTabStop | kCbsDropDownList, 0, 56, 9, 133, 140},
    {-1, C::Static, "Choose from:", kStatic, 0, 8, 11, 42, 8},
});

// The map's panel lies beyond the dialog's width until "Show Map" widens it
// (by kMapPanelPixels), as the logo strip lies below until shown.
constexpr auto kLearnerExtras = std::to_array<ControlTemplate>({
    {kPronunciationLine, C::Static, "", kStatic | kSsNoPrefix, 0, 7, 140, 182, 10},
    {kShowMapBox, C::Button, "Show Map", kWsChild | kWsVisible | kWsTabStop | kBsAutoCheckBox, 0, 7, 156, 56, 10},
    {kSlowBox, C::Button, "Slow", kWsChild | kWsVisible | kWsTabStop | kBsAutoCheckBox, 0, 70, 156, 40, 10},
    {kPracticeButton, C::Button, "Practice...", kPushButton, 0, 207, 89, 40, 14},
    {kMapPicture, C::Static, "", kWsChild | kSsBitmap, 0, 262, 9, 150, 138},
    {kMapViewPopup, C::ComboBox, "", kWsChild | kWsVScroll | kWsTabStop | kCbsDropDownList, 0, 262, 151, 150, 60},
    {kMapCaption, C::Static, "", kWsChild | kWsGroup | kSsLeft | kSsNoPrefix, 0, 262, 168, 150, 10},
});

// Concatenates two arrays at compile time; all{} gives every element a value before the two loops
// overwrite them in order.
template <typename T, size_t A, size_t B>
constexpr std::array<T, A + B> joined(const std::array<T, A>& a, const std::array<T, B>& b) {
  std::array<T, A + B> all{};
  for (size_t i = 0; i < A; ++i) all[i] = a[i];
  for (size_t i = 0; i < B; ++i) all[A + i] = b[i];
  return all;
}

// The learner dialog has main's 15 controls first, in their order, then the 7 extras: 22 in all.
constexpr std::array kLearnerControls = joined(kMainControls, kLearnerExtras);

// kSsNoPrefix shows an '&' in a line's text as itself instead of underlining the next letter.
constexpr uint32_t kLine = kStatic | kSsNoPrefix;
// A tab stop without kWsVisible: created hidden until the program shows it.
constexpr uint32_t kHiddenButton = kWsChild | kWsTabStop | kBsPushButton;

// What only one drill uses starts hidden; the program shows it.
const ControlTemplate kPracticeControls[] = {
    {-1, C::Static, "Drill:", kStatic, 0, 8, 9, 24, 8},
    {kDrillPopup, C::ComboBox, "", kWsChild | kWsVisible | kWsVScroll | kWsTabStop | kCbsDropDownList, 0, 36, 7, 140, 40},
    {-1, C::Static, "New a day:", kStatic, 0, 184, 9, 42, 8},
    {kNewPerDayField, C::Edit, "", kNumberField, 0, 228, 7, 24, 12},
    {kPracticeProgress, C::Static, "", kLine, 0, 8, 26, 244, 10},
    {kPracticePrompt, C::Static, "", kLine, 0, 8, 42, 244, 10},
    {kChoiceButton1, C::Button, "", kHiddenButton, 0, 8, 58, 118, 14},
    {kChoiceButton1 + 1, C::Button, "", kHiddenButton, 0, 134, 58, 118, 14},
    {kChoiceButton1 + 2, C::Button, "", kHiddenButton, 0, 8, 76, 118, 14},
    {kChoiceButton1 + 3, C::Button, "", kHiddenButton, 0, 134, 76, 118, 14},
    {kPracticeResult, C::Static, "", kLine, 0, 8, 96, 244, 10},
    {kPracticeSaying, C::Static, "", kLine, 0, 8, 108, 244, 10},
    {kReplayButton, C::Button, "Again", kHiddenButton, 0, 8, 124, 56, 14},
    {kSlowReplayButton, C::Button, "Slow", kHiddenButton, 0, 68, 124, 56, 14},
    {kHearItButton, C::Button, "Hear it", kHiddenButton, 0, 8, 124, 56, 14},
    {kNextButton, C::Button, "Next", kHiddenButton, 0, 196, 124, 56, 14},
    {kGradeAgainButton, C::Button, "Again", kHiddenButton, 0, 8, 144, 56, 14},
    {kGradeAgainButton + 1, C::Button, "Hard", kHiddenButton, 0, 68, 144, 56, 14},
    {kGradeAgainButton + 2, C::Button, "Good", kHiddenButton, 0, 128, 144, 56, 14},
    {kGradeAgainButton + 3, C::Button, "Easy", kHiddenButton, 0, 188, 144, 56, 14},
    {2, C::Button, "Close", kPushButton, 0, 196, 164, 56, 14},
    {1, C::Button, "ok", kWsChild | kBsDefPushButton, 0, 136, 164, 56, 14},
};

// Each number field has its label ending before it on its line and its unit just after it.
// "Pronounce Each Name" spans x 16 to 92 before field 1141 at 99 to 112, and "times" starts at
// 117. "Delay between" ends at 188 before 1153 at 193, and "Say Many:" ends at 50 before 1154 at
// 56. Ids 1144 and 1007 mean different controls here than in the main dialog, "Open File..." is
// disabled, and two labels and the 1144 box are hidden.
const ControlTemplate kOptionsControls[] = {
    {1143, C::Button, "Use Alternate Pronounciations", kWsChild | kWsVisible | kWsTabStop | kBsAutoCheckBox, 0, 16, 45, 113, 8},
    {1141, C::Edit, "", kNumberField, 0, 99, 8, 13, 12},
    {1153, C::Edit, "", kNumberField, 0, 193, 8, 17, 12},
    {1154, C::Edit, "", kNumberField, 0, 56, 26, 24, 12},
    {1, C::Button, "OK", kWsChild | kWsVisible | kWsTabStop | kBsDefPushButton, 0, 210, 66, 38, 13},
    {-1, C::Static, "times", kStatic, 0, 117, 9, 22, 8},
    {-1, C::Static, "Pronounce Each Name", kStatic, 0, 16, 9, 76, 8},
    {1146, C::Button, "Open File...", kWsChild | kWsDisabled | kWsTabStop | kBsPushButton, 0, 76, 79, 43, 13},
    {-1, C::Static, "Custom Names List:", kHiddenStatic, 0, 18, 80, 51, 8},
    {1007, C::Static, "Limit to:", kHiddenStatic, 0, 17, 60, 25, 8},
    {1144, C::Button, "Only Zoriduduve Objects", kWsChild | kWsTabStop | kBsAutoCheckBox, 0, 55, 60, 110, 8},
    {-1, C::Static, "Delay between", kStatic, 0, 140, 9, 48, 8},
    {-1, C::Static, "seconds", kStatic, 0, 214, 9, 28, 8},
    {-1, C::Static, "Say Many:", kStatic, 0, 16, 28, 34, 8},
    {-1, C::Static, "features", kStatic, 0, 86, 28, 26, 8},
};

// Each row gives id, title, style, font, point size, width, height and controls. Main and learner
// share title, style and their 256 by 285 size. Options is 256 by 122 and practice 260 by 186,
// both with modal frames.
const DialogTemplate kDialogs[] = {
    {kMainDialogID, "Zeror Parlomat",
     kWsPopup | kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox | kDsSetForeground | kDsSetFont | kDs3dLook,
     "MS Sans Serif", 8, 256, 285, kMainControls.data(), kMainControls.size()},
    {kOptionsDialogID, "Pronouncing Options",
     kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont | kDs3dLook,
     "MS Sans Serif", 8, 256, 122, kOptionsControls, std::size(kOptionsControls)},
    {kPracticeDialogID, "Practice",
     kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont | kDs3dLook,
     "MS Sans Serif", 8, 260, 186, kPracticeControls, std::size(kPracticeControls)},
    {kLearnerDialogID, "Zeror Parlomat",
     kWsPopup | kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox | kDsSetForeground | kDsSetFont | kDs3dLook,
     "MS Sans Serif", 8, 256, 285, kLearnerControls.data(), kLearnerControls.size()},
};

}  // namespace

// A linear search over the four templates; an id no row has, such as 130, gives null.
const DialogTemplate* findDialogTemplate(int16_t id) {
  for (const DialogTemplate& dialog : kDialogs)
    if (dialog.id == id) return &dialog;
  return nullptr;
}

// Returns the first control with the id, so -1 finds the first unnamed label rather than a
// particular one.
const ControlTemplate* findControlTemplate(const DialogTemplate& dialog, int id) {
  for (size_t i = 0; i < dialog.numControls; ++i)
    if (dialog.controls[i].id == id) return &dialog.controls[i];
  return nullptr;
}

}  // namespace parlomat
