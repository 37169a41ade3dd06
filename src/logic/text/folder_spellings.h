// The program-text spellings of the entries of one folder, no two alike.
// Windows-1252 cannot hold every name on disk: Čapek and Ćapek both read
// "Capek", a Latin-1 "R\xE9aumur" reads as the UTF-8 "Réaumur". Such entries
// would become one row that plays one file; each gets a spelling of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

// The spelling of each of `names` (distinct entry names of one folder, as on
// disk), in the same order. A name keeps its 1252 spelling (utf8ToCp1252)
// unless another entry reads the same; then the entry whose UTF-8 form is
// exactly that spelling keeps it (or, when none is, the first by bytes) and
// the others are told apart by " (2)", " (3)" ... before the extension,
// skipping any spelling another entry has. The result depends only on the
// set of names, so a listing in any order gives the same spellings.
std::vector<std::string> distinctSpellings(const std::vector<std::string>& names);

// `spelling` with " (N)" before its extension: "Capek (2).QebA".
std::string numberedSpelling(std::string_view spelling, int number);

}  // namespace parlomat
