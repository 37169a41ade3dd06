// The item ids of the two dialogs' controls.
#pragma once

#include <cstdint>

namespace parlomat {

// Main dialog.
inline constexpr int16_t kHiddenOKButton = 1;
inline constexpr int16_t kNameList = 999;
inline constexpr int16_t kFilterPopup = 1006;
inline constexpr int16_t kNameCountText = 1138;
inline constexpr int16_t kSayButton = 1139;
inline constexpr int16_t kSayNextButton = 1140;
inline constexpr int16_t kOptionsButton = 1144;
inline constexpr int16_t kSayManyButton = 1147;
inline constexpr int16_t kHideLogoBox = 1150;

// Options dialog.
inline constexpr int16_t kRepeatField = 1141;
inline constexpr int16_t kUseAltsBox = 1143;
inline constexpr int16_t kDelayField = 1153;
inline constexpr int16_t kSayManyField = 1154;

}  // namespace parlomat
