// The program's 8-bit Windows-1252 text on one side, Qt's Unicode on the
// other: every text that reaches a widget or comes back from one crosses here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace parlomat {

QString qtFromProgramText(std::string_view text);
std::string programTextFromQt(const QString& text);

}  // namespace parlomat
