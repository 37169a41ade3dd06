/*
 * Keeps the name list's rows as program text in NameListBox and shows them through NameListModel,
 * which reads the box's rows_ by reference. Changing the rows opens a model reset that closes at
 * the next syncView or on the event loop's next turn, so a burst of changes reaches the view as
 * one reset. The box keeps selection_ and caret_ itself, apart from the view's selection model.
 * quiet_ marks view changes the code makes, so viewSelectionChanged ignores them, while user
 * picks, typing and double clicks go out through notify_.
 */
#include "desktop/name_list_box.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QMetaObject>
#include <algorithm>

#include "desktop/qt_text.h"
#include "desktop/reporting_controls.h"
#include "logic/lists/control_rules.h"
#include "platform/platform.h"

namespace parlomat {

NameListModel::NameListModel(const std::vector<std::string>& rows, QObject* parent)
    : QAbstractListModel(parent), rows_(rows) {}

int NameListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= rows_.size())
    return QVariant();
  // Every row gets the box's fixed height and leaves the width to the view; until a positive
  // height is set, the view measures rows itself.
  if (role == Qt::SizeHintRole && rowHeight_ > 0) return QSize(1, rowHeight_);
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
    return QVariant();
  return qtFromProgramText(rows_[size_t(index.row())]);
}

void NameListModel::beginBatch() {
  // A call inside an open batch does nothing, so repeated setRows calls before the view catches up
  // cost one reset.
  if (inBatch_) return;
  inBatch_ = true;
  beginResetModel();
  // Closes the batch on the loop's next turn unless syncView closes it first; this queued call
  // then finds inBatch_ false and returns.
  QMetaObject::invokeMethod(this, [this] { endBatch(); }, Qt::QueuedConnection);
}

void NameListModel::endBatch() {
  if (!inBatch_) return;
  inBatch_ = false;
  endResetModel();
}

NameListBox::NameListBox(QWidget* parent)
    : QWidget(parent), entry_(new EntryField(this)), list_(new QListView(this)) {
  model_ = new NameListModel(rows_, this);
  // Known before any row is laid out: the program fills the list before the
  // dialog shows (and so before any resize).
  model_->setRowHeight(rowHeight());
  list_->setModel(model_);
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The field holds the focus for the whole control, as one control.
  list_->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(entry_);

  connect(entry_, &QLineEdit::textEdited, this, [this] { typed(); });
  // entryKey's result tells the field whether it took the key: only Up and Down are taken.
  entry_->onKey = [this](int key) { return entryKey(key); };
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { viewSelectionChanged(); });
  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid() && notify_) notify_(kComboDoubleClick);
  });
}

QLineEdit* NameListBox::entry() const { return entry_; }

int NameListBox::rowHeight() const { return list_->fontMetrics().height() + 2; }

int NameListBox::wholeRowsHeight(int height) const {
  const int field = entry_->sizeHint().height();
  const int frame = 2 * list_->frameWidth();
  // Never fewer than one row. Example: field 24, frame 2, row 18, height 100 gives (100 - 26) / 18
  // = 4 rows, so a height of 98.
  const int rows = std::max(1, (height - field - frame) / rowHeight());
  return field + frame + rows * rowHeight();
}

void NameListBox::setRows(const std::vector<std::string>& rows) {
  // The reset opens before rows_ changes, since the model reads rows_ directly.
  model_->beginBatch();
  rows_ = rows;
  selection_ = -1;
  caret_ = 0;
  setEntryText({});
}

const std::string* NameListBox::rowText(int row) const {
  if (row < 0 || size_t(row) >= rows_.size()) return nullptr;
  return &rows_[size_t(row)];
}

void NameListBox::setSelection(int row) {
  if (row < 0 || row >= count()) {
    selection_ = -1;
    setEntryText({});
  } else {
    selection_ = row;
    caret_ = row;
    setEntryText(*rowText(row));
  }
  syncView();
}

std::string NameListBox::entryText() const { return programTextFromQt(entry_->text()); }

void NameListBox::setEntryText(std::string_view text) {
  quiet_ = true;
  entry_->setText(qtFromProgramText(text));
  quiet_ = false;
}

void NameListBox::syncView() {
  quiet_ = true;
  // Read before endBatch clears it: only a just-rebuilt list with no selection is scrolled back to
  // its first row.
  const bool rebuilt = model_->inBatch();
  model_->endBatch();
  showSelection();
  if (rebuilt && selection_ < 0) scrollToRow(0, true);
  quiet_ = false;
}

void NameListBox::showSelection() {
  QItemSelectionModel* selection = list_->selectionModel();
  if (selection_ < 0) {
    selection->clearSelection();
    return;
  }
  const QModelIndex index = model_->index(selection_);
  selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  list_->scrollTo(index);
}

void NameListBox::scrollToRow(int row, bool atTop) {
  if (row < 0 || row >= count()) return;
  list_->scrollTo(model_->index(row),
                  atTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

void NameListBox::typed() {
  // Closes any open batch so the indexes made below match rows_.
  syncView();
  const std::string text = entryText();
  selection_ = -1;
  const int row = typeAheadRow(count(), text.c_str(), [this](int i) { return rowText(i)->c_str(); });
  if (row >= 0) {
    caret_ = row;
    quiet_ = true;
    // Moves the view's current row to the match without selecting it; the field keeps what was
    // typed.
    list_->selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::Clear);
    scrollToRow(row, true);
    quiet_ = false;
  }
  quiet_ = true;
  list_->selectionModel()->clearSelection();
  quiet_ = false;
  if (notify_) notify_(kComboEditChange);
}

void NameListBox::viewSelectionChanged() {
  // Changes made by the code itself, under quiet_, are not user picks.
  if (quiet_) return;
  const QModelIndexList rows = list_->selectionModel()->selectedIndexes();
  if (rows.isEmpty()) {
    // The list never loses its selection to a click: keep the one shown.
    quiet_ = true;
    showSelection();
    quiet_ = false;
    return;
  }
  userSelects(rows.first().row());
}

void NameListBox::userSelects(int row) {
  if (row < 0 || row >= count()) return;
  // Only a move to another row is reported; a press on the row already selected says nothing.
  const bool changed = row != selection_;
  selection_ = row;
  caret_ = row;
  setEntryText(*rowText(row));
  syncView();
  if (changed && notify_) notify_(kComboSelChange);
}

bool NameListBox::entryKey(int key) {
  if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
  if (count() == 0) return true;
  int row;
  if (selection_ < 0) {
    // With no selection, the key lands on caret_, the row the last search found, kept in range.
    row = std::clamp(caret_, 0, count() - 1);
  } else {
    // Steps one row and stops at the ends: on row 2 of three, Down gives clamp(3, 0, 2) = 2, which
    // userSelects does not report.
    row = std::clamp(selection_ + (key == Qt::Key_Down ? 1 : -1), 0, count() - 1);
  }
  userSelects(row);
  return true;
}

void NameListBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) model_->setRowHeight(rowHeight());
}

void NameListBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The field keeps its natural height, or the whole height if the box is shorter; the list takes
  // what is left below it.
  const int fieldHeight = std::min(entry_->sizeHint().height(), height());
  entry_->setGeometry(0, 0, width(), fieldHeight);
  list_->setGeometry(0, fieldHeight, width(), std::max(0, height() - fieldHeight));
}

}  // namespace parlomat
