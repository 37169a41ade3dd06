// Puts file names straight into the audio catalogue, as a scan of a folder
// holding them in this order would.
#pragma once

#include <string>
#include <vector>

namespace parlomat {

// `names` are file names in the program's text, extensions included.
void setAudioCatalogue(const std::vector<std::string>& names);

struct ImageSearch;
// Releases the tables of `search` and leaves no catalogue current.
void releaseCatalogue(ImageSearch& search);

}  // namespace parlomat
