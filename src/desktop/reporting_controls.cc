/*
 * Qt widgets that hand focus changes, unmodified key presses and list events to callbacks their
 * owner sets. EntryField passes focus in and out to onFocus, and lets onKey take a key before
 * QLineEdit sees it. DropDownList sends every report through notify to onNotify. quiet_ holds back
 * reports for changes made by code, open_ pairs each drop-down report with one close-up, and
 * focused_ keeps focus reports from repeating. Entries that splitAtSpaceRun divides into two parts
 * are drawn in two columns, both in the closed box and, through ColumnsDelegate, in the open list.
 * The second column sits at one offset that secondColumn works out from every entry's text.
 */
#include "desktop/reporting_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "desktop/column_text.h"

#include "platform/platform.h"

namespace parlomat {

void EntryField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A pop-up takes the focus and gives it back with this reason, so reporting it would give a
  // false loss and regain.
  if (event->reason() != Qt::PopupFocusReason && onFocus) onFocus(true);
}

void EntryField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && onFocus) onFocus(false);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  // Only keys pressed with no modifier are offered to onKey. When it claims one, QLineEdit never
  // sees it; any other key, Shift+Tab for instance, edits as usual.
  if (onKey && event->modifiers() == Qt::NoModifier && onKey(event->key())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

namespace {

// Gives the first-column text of every row, or an empty list for a null model, so the column
// offset is measured against all entries, not only the one being drawn.
QStringList entryTexts(const QAbstractItemModel* model) {
  QStringList texts;
  for (int row = 0; model != nullptr && row < model->rowCount(); ++row)
    texts.push_back(model->index(row, 0).data().toString());
  return texts;
}

void drawSecondColumn(QPainter* painter, QRect area, const QString& text, const QColor& colour,
                      const QFontMetrics& metrics) {
  // The pen is saved and restored so the colour set here does not carry into later painting; text
  // too wide for the area is cut off at the right with an ellipsis.
  painter->save();
  painter->setPen(colour);
  painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                    metrics.elidedText(text, Qt::ElideRight, area.width()));
  painter->restore();
}

// The open list's entries, in two columns where they have them.
class ColumnsDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const desktop::ColumnText parts = desktop::splitAtSpaceRun(item.text);
    // Entries without a second part are drawn by the default delegate.
    if (parts.right.isEmpty()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
    // With only the left part as its text, the style draws the background, selection, focus and
    // first column; the second column is then drawn over that.
    item.text = parts.left;
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // This is worked out again for each painted row from all rows, which keeps every row's second
    // column at the same place.
    const int column = desktop::secondColumn(entryTexts(index.model()), item.fontMetrics);
    // The first part is drawn a text margin in from its rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    // The second column starts at the text rectangle's left edge plus the style margin plus the
    // shared offset, in the highlighted colour on a selected row.
    drawSecondColumn(painter, text.adjusted(margin + column, 0, 0, 0), parts.right,
                     item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text),
                     item.fontMetrics);
  }
};

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  // The delegate has this combo box as its parent, so Qt deletes it with the box.
  setItemDelegate(new ColumnsDelegate(this));
  // currentIndexChanged also fires for changes made by code; only those made through the two quiet
  // setters are held back here.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!quiet_) notify(kComboSelChange);
  });
}

// The signal is delivered at once, inside setCurrentIndex, so quiet_ is still set when the lambda
// checks it.
void DropDownList::setSelectionQuietly(int index) {
  quiet_ = true;
  setCurrentIndex(index);
  quiet_ = false;
}

void DropDownList::setRowsQuietly(const QStringList& texts) {
  quiet_ = true;
  clear();
  addItems(texts);
  // Adding items to an empty combo box makes row 0 current, so the selection is cleared
  // afterwards, still inside the quiet span.
  setCurrentIndex(-1);
  quiet_ = false;
}

void DropDownList::showPopup() {
  // A second showPopup while the list is open sends no second drop-down report; the report comes
  // before the list appears.
  if (!open_) {
    notify(kComboDropDown);
    open_ = true;
  }
  QComboBox::showPopup();
}

void DropDownList::hidePopup() {
  QComboBox::hidePopup();
  // The close-up is reported only after the base class has hidden the list, and only when a
  // drop-down was reported.
  if (open_) {
    open_ = false;
    notify(kComboCloseUp);
  }
}

// The open list takes the keyboard for a while; the control keeps the focus
// all the same, so only real comings and goings are reported, once each.
void DropDownList::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (!focused_ && !open_ && event->reason() != Qt::PopupFocusReason) {
    focused_ = true;
    notify(kComboSetFocus);
  }
}

void DropDownList::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // While the list is open, a focus loss is not reported, and focused_ stays set.
  if (focused_ && !open_ && event->reason() != Qt::PopupFocusReason) {
    focused_ = false;
    notify(kComboKillFocus);
  }
}

void DropDownList::paintEvent(QPaintEvent* event) {
  QStyleOptionComboBox box;
  initStyleOption(&box);
  const desktop::ColumnText parts = desktop::splitAtSpaceRun(box.currentText);
  if (parts.right.isEmpty()) {
    QComboBox::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  // The pen gives the label its text colour before the frame and arrow are drawn; the label then
  // shows only the left part.
  painter.setPen(palette().color(QPalette::Text));
  painter.drawComplexControl(QStyle::CC_ComboBox, box);
  box.currentText = parts.left;
  painter.drawControl(QStyle::CE_ComboBoxLabel, box);
  // The label is drawn one pixel in from the field.
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
  const int column = desktop::secondColumn(entryTexts(model()), fontMetrics());
  // The area is inset one pixel on each side to line up with the label, and the second column is
  // greyed when the box is disabled.
  drawSecondColumn(&painter, field.adjusted(1 + column, 0, -1, 0), parts.right,
                   palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text),
                   fontMetrics());
}

// Without a callback, a report is dropped.
void DropDownList::notify(unsigned code) {
  if (onNotify) onNotify(code);
}

}  // namespace parlomat
