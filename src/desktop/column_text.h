// Texts laid out in two columns with a run of spaces, as for a fixed-width
// font ("Seas              (Maria)"): drawn in a proportional font, the part
// after the run goes at one column for all of them. Display only: the texts
// themselves stay as they are.
#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

namespace parlomat {


namespace desktop {

struct ColumnText {
  QString left;
  QString right;  // empty when the text has no run of two or more spaces
};

// Splits at the first run of two or more spaces.
ColumnText splitAtSpaceRun(const QString& text);
// Where the second column starts, from the start of the first: after the
// widest first part and a gap of two spaces.
int secondColumn(const QStringList& texts, const QFontMetrics& metrics);

}  // namespace desktop

}  // namespace parlomat
