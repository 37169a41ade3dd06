// The item ids of the dialogs' controls.
#pragma once

#include <cstdint>

namespace parlomat {

// Main dialog.
inline constexpr int16_t kHiddenOKButton = 1;
// The name list; its accessible name comes from the "Pronounce:" label above it.
inline constexpr int16_t kNameList = 999;
inline constexpr int16_t kFilterPopup = 1006;
// The program writes the name count into this label. Its template text "9300" is all digits, so
// joinedLabel reads it together with "Names available.".
inline constexpr int16_t kNameCountText = 1138;
inline constexpr int16_t kSayButton = 1139;
inline constexpr int16_t kSayNextButton = 1140;
// The options dialog reuses 1144 for its "Only Zoriduduve Objects" box, since ids only need to be
// unique within one dialog.
inline constexpr int16_t kOptionsButton = 1144;
inline constexpr int16_t kSayManyButton = 1147;
inline constexpr int16_t kHideLogoBox = 1150;
// The learner's main dialog adds these.
inline constexpr int16_t kPronunciationLine = 1160;
inline constexpr int16_t kShowMapBox = 1161;
inline constexpr int16_t kSlowBox = 1162;
inline constexpr int16_t kPracticeButton = 1163;
inline constexpr int16_t kMapPicture = 1164;
inline constexpr int16_t kMapViewPopup = 1165;
inline constexpr int16_t kMapCaption = 1166;

// Practice dialog.
inline constexpr int16_t kDrillPopup = 1170;
inline constexpr int16_t kPracticeProgress = 1171;
inline constexpr int16_t kPracticePrompt = 1172;
// The choice buttons are 1173 to 1176, so kPracticeResult follows at 1177.
inline constexpr int16_t kChoiceButton1 = 1173;  // and the three after it
inline constexpr int kChoiceButtons = 4;
inline constexpr int16_t kPracticeResult = 1177;
inline constexpr int16_t kPracticeSaying = 1178;
inline constexpr int16_t kReplayButton = 1179;
inline constexpr int16_t kSlowReplayButton = 1180;
inline constexpr int16_t kHearItButton = 1181;
inline constexpr int16_t kNextButton = 1182;
// The grade buttons are 1183 to 1186, so kNewPerDayField follows at 1187.
inline constexpr int16_t kGradeAgainButton = 1183;  // Again, Hard, Good, Easy in turn
inline constexpr int kGradeButtons = 4;
inline constexpr int16_t kNewPerDayField = 1187;

// Options dialog.
inline constexpr int16_t kRepeatField = 1141;
inline constexpr int16_t kUseAltsBox = 1143;
// Its accessible name is "Delay between, seconds": the label on its left plus the unit label on
// its right.
inline constexpr int16_t kDelayField = 1153;
inline constexpr int16_t kSayManyField = 1154;

}  // namespace parlomat
