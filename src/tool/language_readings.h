// The readings of names by their namesakes' languages: each word no table
// lists and the Latin rules do not take, given to the voice of the name's
// language (Russian names spelt in Cyrillic), made English, and kept in the
// table for speechInput. One voice change per language, however many names.
#pragma once

#include <string>
#include <vector>

#include "tool/pronunciations.h"

namespace parlomat {

// Adds to `table.voiced` the readings of the words of `names` that their
// languages' voices read. Needs a started espeak-ng. A word a voice reads
// as another language's, or with a sound the rules do not know, is left
// to the English rules. False with `error` set when espeak-ng fails.
bool addVoicedReadings(PronunciationTable& table, const std::vector<std::string>& names, std::string& error);

// The namesakes' languages loaded into `table`, espeak-ng started with
// `voice`, and the readings of `names` added.
bool prepareReadings(PronunciationTable& table, const std::string& voice, const std::vector<std::string>& names,
                     std::string& error);

}  // namespace parlomat
