// What assistive tools (screen readers, through AT-SPI) see of the dialogs:
// hidden controls are left out, the drop-down list is named by its label
// rather than its current entry, and a push button that stays pressed is a
// toggle with its pressed state.
#pragma once

namespace parlomat {

namespace desktop {

// Installs the accessible interfaces of the dialog classes; once is enough.
void installAccessibility();

}  // namespace desktop

}  // namespace parlomat
