/*
 * Fills an FSSpec by copying the Pascal-string name into it and clearing its stream.
 */
#include "logic/files/fs_spec.h"

namespace parlomat {

OSErr FSMakeFSSpec(int16_t, int32_t, ConstStringPtr fileName, FSSpec* spec) {
  pStrCopy(fileName, spec->name);
  spec->fRefNum = nullptr;
  return 0;
}

}  // namespace parlomat
