// The edge between the program's file names (8-bit Windows-1252 text, '/'
// separators) and the file system's (UTF-8 bytes on Linux).
#pragma once

#include <cstdio>
#include <string>

namespace parlomat {

// Opens the file that the program's text `path` names, as fopen does.
// A name the program holds in a best-fit spelling still finds its file on
// disk. Opening for reading succeeds only for a regular file and never blocks
// (a FIFO, socket or device is refused with null).
FILE* xpFopen(const char* path, const char* mode);

// The on-disk path for the program's text `path`: each component converted to
// UTF-8, or, when no such entry exists, the existing entry whose name the
// listing shows as that component. Used for renames and folder creation.
std::string nativePath(const char* path);

}  // namespace parlomat
