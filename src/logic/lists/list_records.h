// A list bound to a dialog's list control, driven as a classic list manager:
// rows are counted in the record, texts live in the control.
#pragma once

#include <cstdint>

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
  int isList;  // nonzero: a plain list box; 0: a combo box
};

int16_t cellToWinIndex(Cell theCell);
Cell winIndexToCell(int16_t index);

// Writes the selected cell (row -1 when none) and returns 1 when there is one.
int LGetSelect(int unused, Cell* theCell, ListRec* theList);
// Selects the cell's row; a negative row or `setIt` 0 does nothing.
void LSetSelect(int setIt, Cell theCell, ListRec* theList);
// Copies the row's text, terminated, into `dataPtr`. On the way in *len is the
// buffer's capacity less its terminator; no more is ever copied. A negative
// or missing row sets *len to 0 and copies nothing.
void LGetCell(char* dataPtr, int16_t* len, Cell theCell, ListRec* theList);
// Adds the Pascal string whose length byte lies just before `dataPtr` as a
// new entry of the control; a sorted control files it in its place.
void LSetCell(unsigned char* dataPtr, int16_t dataLen, Cell theCell, ListRec* theList);
// Count 0 clears the list; deleting single rows is not supported: any other
// count changes nothing and gives Status::NotSupported.
Status LDelRow(int16_t count, int16_t rowNum, ListRec* theList);
// Counts `count` more rows and returns the new number of rows.
int16_t LAddRow(int16_t count, int16_t rowNum, ListRec* theList);
int16_t getNumListBoxItems(ListRec* listHdl);

}  // namespace parlomat
