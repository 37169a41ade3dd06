#include "logic/toolbox/native_files.h"

FILE* xpFopen(const char* path, const char* mode) { return fopen(path, mode); }

std::string nativePath(const char* path) { return path; }
