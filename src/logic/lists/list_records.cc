#include "logic/lists/list_records.h"

#include "logic/text/pascal_strings.h"

namespace parlomat {

int16_t cellToWinIndex(Cell theCell) { return theCell.v; }

Cell winIndexToCell(int16_t index) { return Cell{index, 0}; }

int LGetSelect(int, Cell* theCell, ListRec* theList) {
  int16_t row = int16_t(platform().listGetSelection(theList->winDlgPtr, theList->itemID));
  *theCell = winIndexToCell(row);
  return row == -1 ? 0 : 1;
}

void LSetSelect(int setIt, Cell theCell, ListRec* theList) {
  if (theCell.v < 0 || setIt == 0) return;
  platform().listSetSelection(theList->winDlgPtr, theList->itemID, cellToWinIndex(theCell));
}

void LGetCell(char* dataPtr, int16_t* len, Cell theCell, ListRec* theList) {
  if (theCell.v < 0 || *len < 0) {
    *len = 0;
    return;
  }
  int n = platform().listGetText(theList->winDlgPtr, theList->itemID, cellToWinIndex(theCell),
                                 dataPtr, size_t(*len) + 1);
  if (n < 0) *len = 0;
}

void LSetCell(unsigned char* dataPtr, int16_t, Cell, ListRec* theList) {
  unsigned char* text = dataPtr - 1;
  xpPtoCstr(text);
  platform().listAddString(theList->winDlgPtr, theList->itemID, reinterpret_cast<char*>(text));
  xpCtoPstr(reinterpret_cast<char*>(text));
}

Status LDelRow(int16_t count, int16_t, ListRec* theList) {
  if (count != 0) return Status::NotSupported;
  platform().listReset(theList->winDlgPtr, theList->itemID);
  theList->dataBounds.bottom = 0;
  theList->maxIndex = 0;
  return Status::Ok;
}

int16_t LAddRow(int16_t count, int16_t, ListRec* theList) {
  theList->dataBounds.bottom += count;
  if (theList->dataBounds.bottom > theList->maxIndex) theList->maxIndex = int16_t(theList->dataBounds.bottom);
  return int16_t(theList->dataBounds.bottom);
}

int16_t getNumListBoxItems(ListRec* listHdl) { return int16_t(listHdl->dataBounds.bottom); }

}  // namespace parlomat
