// A list bound to a dialog's list control, driven as a classic list manager:
// the record keeps the rows and their texts; the control shows them and
// tells which row the user chose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logic/base/status.h"
#include "platform/platform.h"

namespace parlomat {

struct Cell {
  int16_t v;  // row, from 0
  int16_t h;  // column, always 0
};

struct ListRect {
  int32_t left, top, right, bottom;
};

struct ListRec {
  ListRect rView;
  ListRect dataBounds;  // only bottom is used: the number of rows
  int16_t maxIndex;     // highest row count since the list was last cleared
  WindowHandle winListHdl;
  WindowHandle winDlgPtr;  // the dialog holding the control
  int16_t itemID;
  int isList;                      // nonzero: a plain list box; 0: a combo box
  std::vector<std::string> cells;  // each row's text, program text
};

int16_t cellToWinIndex(Cell theCell);
Cell winIndexToCell(int16_t index);

// Writes the row the user chose in the control (row -1 when none) and
// returns 1 when there is one.
int LGetSelect(Platform& platform, Cell* theCell, ListRec* theList);
// Selects the cell's row in the control; a negative row or `setIt` 0 does
// nothing.
void LSetSelect(Platform& platform, int setIt, Cell theCell, ListRec* theList);
// Copies the row's text, terminated, into `dataPtr`. On the way in *len is the
// buffer's capacity less its terminator; no more is ever copied, and *len is
// left as it was. A negative or missing row sets *len to 0 and copies
// nothing.
void LGetCell(char* dataPtr, int16_t* len, Cell theCell, const ListRec* theList);
// Sets the text of the cell's row to the `dataLen` bytes at `dataPtr`; a row
// the list does not have changes nothing.
void LSetCell(const unsigned char* dataPtr, int16_t dataLen, Cell theCell, ListRec* theList);
// Count 0 clears the list; deleting single rows is not supported: any other
// count changes nothing and gives Status::NotSupported.
Status LDelRow(int16_t count, int16_t rowNum, ListRec* theList);
// Adds `count` empty rows at the end and returns the new number of rows.
int16_t LAddRow(int16_t count, int16_t rowNum, ListRec* theList);
int16_t getNumListBoxItems(const ListRec* listHdl);
// Has the control show the list's rows as they are now, no row selected.
void LUpdate(Platform& platform, const ListRec* theList);

}  // namespace parlomat
