#include "logic/toolbox/text_1252.h"

std::string cp1252ToUtf8(std::string_view text) { return std::string(text); }
std::string utf8ToCp1252(std::string_view text) { return std::string(text); }
