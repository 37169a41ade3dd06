// The name list: an entry field above a list that is always open, showing
// the rows the program gives in its order. They are kept here as program text
// for the view, which catches up in one step after a burst of changes, so a
// full rebuild costs one model reset.
#pragma once

#include <QAbstractListModel>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QListView;

namespace parlomat {

class EntryField;  // reporting_controls.h

class NameListModel final : public QAbstractListModel {
 public:
  NameListModel(const std::vector<std::string>& rows, QObject* parent);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Starts a batch of changes unless one is open; the view is told once, when
  // it ends (at the latest when the event loop next runs).
  void beginBatch();
  void endBatch();
  bool inBatch() const { return inBatch_; }
  // Every row is this high, so that the list can show whole rows only.
  void setRowHeight(int pixels) { rowHeight_ = pixels; }

 private:
  int rowHeight_ = 0;
  const std::vector<std::string>& rows_;
  bool inBatch_ = false;
};

class NameListBox final : public QWidget {
 public:
  using Notify = std::function<void(unsigned code)>;

  explicit NameListBox(QWidget* parent);
  void setNotify(Notify notify) { notify_ = std::move(notify); }

  // Shows `rows` in the order given (the program's), none selected, and
  // empties the entry field.
  void setRows(const std::vector<std::string>& rows);
  int count() const { return int(rows_.size()); }
  int selection() const { return selection_; }
  // Selects `row` and shows its text in the field, without a report; a row
  // out of range clears the selection and the field.
  void setSelection(int row);
  // The text of `row`, or null.
  const std::string* rowText(int row) const;

  std::string entryText() const;
  // Sets the field's text without a report.
  void setEntryText(std::string_view text);

  QLineEdit* entry() const;
  QListView* list() const { return list_; }
  // Brings the view up to date now.
  void syncView();
  // The height, at most `height`, at which the list shows whole rows only
  // (as a list box of integral height does), and the height of a row.
  int wholeRowsHeight(int height) const;
  int rowHeight() const;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void typed();
  void viewSelectionChanged();
  void userSelects(int row);
  bool entryKey(int key);
  void showSelection();
  void scrollToRow(int row, bool atTop);

  std::vector<std::string> rows_;   // the program's rows, as program text
  int selection_ = -1;
  int caret_ = 0;                   // where the last search landed
  bool quiet_ = false;              // set while the program changes the view
  Notify notify_;
  EntryField* entry_;
  QListView* list_;
  NameListModel* model_;
};

}  // namespace parlomat
