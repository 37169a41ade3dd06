/*
 * Splits texts at their first run of spaces and finds one shared x position for the second parts.
 */
#include "desktop/column_text.h"

#include <QFontMetrics>
#include <algorithm>

namespace parlomat {

namespace desktop {

ColumnText splitAtSpaceRun(const QString& text) {
  const int run = int(text.indexOf(QStringLiteral("  ")));
  // Minus one means there is no run, and zero means leading spaces; either way the whole text
  // stays as the left part.
  if (run <= 0) return {text, {}};
  int after = run;
  while (after < text.size() && text[after] == QLatin1Char(' ')) ++after;
  // A run that ends the text leaves nothing for a second column.
  if (after == text.size()) return {text, {}};
  return {text.left(run), text.mid(after)};
}

int secondColumn(const QStringList& texts, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& text : texts) {
    const ColumnText parts = splitAtSpaceRun(text);
    // Only texts that have a second part push the column right.
    if (!parts.right.isEmpty()) widest = std::max(widest, metrics.horizontalAdvance(parts.left));
  }
  return widest + metrics.horizontalAdvance(QStringLiteral("  "));
}

}  // namespace desktop

}  // namespace parlomat
