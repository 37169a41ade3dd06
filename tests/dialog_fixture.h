// Runs a test body inside an open dialog of the headless back-end: the
// dialog is built from its real template, the body acts on it from the
// modal loop, and the dialog then closes.
#pragma once

#include <functional>

#include "headless/headless_platform.h"

namespace parlomat {

// Opens dialog `templateId` on `platform`, runs
// `body` once with its handle, then closes it. Commands the controls report
// meanwhile are counted in `commands` when given.
void withDialog(HeadlessPlatform& platform, int16_t templateId,
                const std::function<void(WindowHandle)>& body, int* commands = nullptr);

}  // namespace parlomat
