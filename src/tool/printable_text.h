// Text fit to show a reader or write into a page: valid UTF-8 with nothing
// that is not printed. A name may hold anything a names file holds (a NUL,
// an escape, a bidirectional override, broken UTF-8); a message about it
// must still reach its end, and a page must stay valid.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// `text` with each byte that does not begin valid UTF-8, and each control
// character, bidirectional formatting character and noncharacter, replaced
// by U+FFFD.
std::string printableText(std::string_view text);

}  // namespace parlomat
