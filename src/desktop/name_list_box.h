// The name list: an entry field above a list that is always open, its rows
// kept in the program's name order (or in the order added, unsorted). The
// rows live here as program text; the view is a mirror that catches up in one
// step after a burst of changes, so a full rebuild costs one model reset.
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
  NameListModel(const std::vector<std::string>& pool, const std::vector<uint32_t>& order,
                QObject* parent);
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
  const std::vector<std::string>& pool_;
  const std::vector<uint32_t>& order_;
  bool inBatch_ = false;
};

class NameListBox final : public QWidget {
 public:
  using Notify = std::function<void(unsigned code)>;

  NameListBox(bool sorted, QWidget* parent);
  void setNotify(Notify notify) { notify_ = std::move(notify); }

  // Files the text at its place and returns its row.
  int addString(std::string_view text);
  // Empties the list and the entry field.
  void reset();
  int count() const { return int(order_.size()); }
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

  bool sorted_;
  std::vector<std::string> pool_;   // texts in the order added
  std::vector<uint32_t> order_;     // pool indices in row order
  int selection_ = -1;
  int caret_ = 0;                   // where the last search landed
  bool quiet_ = false;              // set while the program changes the view
  Notify notify_;
  EntryField* entry_;
  QListView* list_;
  NameListModel* model_;
};

}  // namespace parlomat
