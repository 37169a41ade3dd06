/*
 * Converts between the program's Windows-1252 byte strings and Qt's QString, passing through UTF-8
 * in both directions.
 */
#include "desktop/qt_text.h"

#include "logic/text/text_1252.h"

namespace parlomat {

QString qtFromProgramText(std::string_view text) {
  const std::string utf8 = cp1252ToUtf8(text);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string programTextFromQt(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return utf8ToCp1252(std::string_view(utf8.constData(), size_t(utf8.size())));
}

}  // namespace parlomat
