// Puts file names straight into an audio catalogue, as a scan of a folder
// holding them in this order would.
#pragma once

#include <string>
#include <vector>

#include "logic/catalogue/audio_folder.h"

namespace parlomat {

// `names` are file names in the program's text, extensions included.
Catalogue catalogueOf(const std::vector<std::string>& names);

}  // namespace parlomat
