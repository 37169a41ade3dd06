/*
 * Bridges list-manager calls to a dialog's list control: row texts live in the record's cells, the
 * row count in dataBounds.bottom, selection goes through Platform, and the control sees rows only
 * after LUpdate.
 */
#include "logic/lists/list_records.h"

#include <cstring>

namespace parlomat {

// Only the row crosses to the control's index; the column is dropped, and a row coming back gets
// column 0.
int16_t cellToWinIndex(Cell theCell) { return theCell.v; }

Cell winIndexToCell(int16_t index) { return Cell{index, 0}; }

int LGetSelect(Platform& platform, Cell* theCell, ListRec* theList) {
  int16_t row = int16_t(platform.listGetSelection(theList->winDlgPtr, theList->itemID));
  *theCell = winIndexToCell(row);
  // The control's -1 for no selection becomes row -1 and a return of 0.
  return row == -1 ? 0 : 1;
}

void LSetSelect(Platform& platform, int setIt, Cell theCell, ListRec* theList) {
  if (theCell.v < 0 || setIt == 0) return;
  platform.listSetSelection(theList->winDlgPtr, theList->itemID, cellToWinIndex(theCell));
}

void LGetCell(char* dataPtr, int16_t* len, Cell theCell, const ListRec* theList) {
  if (theCell.v < 0 || *len < 0 || size_t(theCell.v) >= theList->cells.size()) {
    *len = 0;
    return;
  }
  const std::string& text = theList->cells[size_t(theCell.v)];
  // *len caps the bytes copied and is left unchanged, so the buffer needs *len plus one bytes for
  // the terminator.
  size_t length = text.size() < size_t(*len) ? text.size() : size_t(*len);
  memcpy(dataPtr, text.data(), length);
  dataPtr[length] = 0;
}

void LSetCell(const unsigned char* dataPtr, int16_t dataLen, Cell theCell, ListRec* theList) {
  if (theCell.v < 0 || dataLen < 0 || size_t(theCell.v) >= theList->cells.size()) return;
  theList->cells[size_t(theCell.v)].assign(reinterpret_cast<const char*>(dataPtr), size_t(dataLen));
}

Status LDelRow(int16_t count, int16_t, ListRec* theList) {
  if (count != 0) return Status(Status::NotSupported, "only a whole list is deleted");
  theList->cells.clear();
  theList->dataBounds.bottom = 0;
  theList->maxIndex = 0;
  return Status::Ok;
}

int16_t LAddRow(int16_t count, int16_t, ListRec* theList) {
  theList->dataBounds.bottom += count;
  // Every row up to bottom gets a text, empty when new; the row number argument is ignored, so
  // rows go at the end.
  theList->cells.resize(size_t(theList->dataBounds.bottom));
  if (theList->dataBounds.bottom > theList->maxIndex) theList->maxIndex = int16_t(theList->dataBounds.bottom);
  return int16_t(theList->dataBounds.bottom);
}

int16_t getNumListBoxItems(const ListRec* listHdl) { return int16_t(listHdl->dataBounds.bottom); }

void LUpdate(Platform& platform, const ListRec* theList) {
  platform.listSetRows(theList->winDlgPtr, theList->itemID, theList->cells);
}

}  // namespace parlomat
