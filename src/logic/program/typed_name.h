// A name typed into the entry field, made ready to be looked up.
#pragma once

#include "logic/text/pascal_strings.h"

namespace parlomat {

struct ProgramState;

// Refuses a name that could reach a file outside the audio folders or not
// fit with its extension: longer than 250 characters, holding '/', '\' or a
// control character, or "." / "..". Otherwise maps a plain spelling to its
// accented name and, when no recording has the exact spelling, takes the
// catalogue's spelling that matches it with A to Z case-blind. True when the
// name may be said.
bool resolveTypedName(const ProgramState& app, StringPtr name);

}  // namespace parlomat
