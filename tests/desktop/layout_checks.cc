/*
 * Checks a dialog on the screen for the layout tests and saves a screenshot of it. expectTidy
 * collects the window's visible direct children, skipping child windows and the control left out.
 * It tests each control against the window's rectangle and against every later control for
 * overlap. expectTextWhole tests each label and push button for cut text, and describe names a
 * control in each failure message.
 */
#include "layout_checks.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <cstdlib>

namespace parlomat {

namespace {

// Uses the class name when no accessible name is set, so an unnamed push button at 10,20 of 80x24
// reads "QPushButton (10,20 80x24)".
QString describe(const QWidget* w) {
  QString name = w->accessibleName();
  if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
  const QRect r = w->geometry();
  return QStringLiteral("%1 (%2,%3 %4x%5)").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void expectTextWhole(QWidget* w) {
  // Only labels showing text are measured; a label holding a pixmap is skipped.
  if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->pixmap().isNull()) {
    if (label->wordWrap()) {
      // A wrapping label needs the height its text takes at its present width, not the height of
      // one line.
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << describe(label).toStdString() << " cut";
    } else {
      const QSize needed = label->fontMetrics().size(0, label->text());
      EXPECT_GE(label->width(), needed.width()) << describe(label).toStdString() << " cut";
      EXPECT_GE(label->height(), needed.height()) << describe(label).toStdString() << " cut";
    }
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    // The room is the style's contents rectangle inside the frame and margins, not the geometry,
    // and the text is measured with mnemonics shown.
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    EXPECT_GE(room.width(), needed.width()) << describe(button).toStdString() << " cut";
    EXPECT_GE(room.height(), needed.height()) << describe(button).toStdString() << " cut";
  }
}

}  // namespace

void expectTidy(QWidget* window, const QWidget* leftOut) {
  QList<QWidget*> shown;
  // Only direct children are checked, so controls inside a container count only through the
  // container's geometry.
  for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isWindow() && w->isVisibleTo(window) && w != leftOut) shown.push_back(w);
  // An empty set fails at once instead of passing with nothing checked.
  ASSERT_FALSE(shown.isEmpty());
  for (int i = 0; i < shown.size(); ++i) {
    expectTextWhole(shown[i]);
    EXPECT_TRUE(window->rect().contains(shown[i]->geometry()))
        << describe(shown[i]).toStdString() << " leaves its dialog";
    // Each pair is compared once; edges that only touch share no area, so they do not intersect.
    for (int j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << describe(shown[i]).toStdString() << " overlaps " << describe(shown[j]).toStdString();
    }
  }
}

void keepPicture(QWidget* window, const char* name) {
  const char* folder = getenv("PARLOMAT_ARTIFACTS");
  // When the variable is unset or empty, nothing is saved.
  if (folder == nullptr || folder[0] == 0) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  // A scale of 1.5 becomes "1_5" in the file name; an unset scale is written as 1.
  const QString scale = QString::fromLatin1(qgetenv("QT_SCALE_FACTOR")).replace('.', '_');
  const QString file = QStringLiteral("%1/%2-scale-%3.png")
                           .arg(QString::fromLocal8Bit(folder), QString::fromLatin1(name),
                                scale.isEmpty() ? QStringLiteral("1") : scale);
  EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
}

}  // namespace parlomat
