// The Windows resource script, written from the program's own tables: the
// two dialog templates, the feature-type strings, the logo, the icon, the
// manifest and the version block, so the Windows dialogs cannot drift from the other back-ends.
#pragma once

#include <string>

namespace parlomat {

// The .rc text. `logoPath` and `logo2xPath` (the logo at twice the pixels),
// `iconPath` and `manifestPath` name the BMP, ICO and manifest files the
// script includes.
std::string resourceScript(const std::string& logoPath, const std::string& logo2xPath,
                           const std::string& iconPath, const std::string& manifestPath);
// An .ico file holding the program's 32 x 32 icon picture.
std::string iconFile();

}  // namespace parlomat
