/*
 * Holds one process-wide exit hook, run just before exit(); a later set replaces it and null
 * removes it.
 */
#include "logic/base/parlomat_exit.h"

#include <cstdlib>

namespace parlomat {

namespace {
ParlomatExitHook gExitHook = nullptr;
}

void parlomatExit(int status) {
  if (gExitHook != nullptr) gExitHook(status);
  exit(status);
}

void setParlomatExitHook(ParlomatExitHook hook) { gExitHook = hook; }

}  // namespace parlomat
