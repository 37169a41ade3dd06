// Spelling in Windows-1252 what it lacks, by each system's own means: ICU on
// Linux, the system's normalisation and best-fit conversion on Windows (with
// Cyrillic and Greek from romanised_letters.h). The two may spell a name
// differently (Windows spells no script beyond those in Latin letters);
// folder_spellings.h keeps names apart either way.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// The 1252 byte of `c`, or -1 when 1252 has no such character.
int cp1252ByteOf(char32_t c);

// `text` (valid UTF-8) in 1252: accents 1252 lacks left off their letters,
// compatibility forms spelt out (ĳ "ij"), other scripts in Latin letters
// where the system can, '?' where nothing serves.
std::string transliteratedToCp1252(std::string_view text);

}  // namespace parlomat
