#include "tool/printable_text.h"

#include <gtest/gtest.h>

namespace parlomat {

namespace {

constexpr const char* kMark = "\xEF\xBF\xBD";

TEST(PrintableText, PrintedUtf8PassesAndEverythingElseIsMarked) {
  const std::pair<std::string, std::string> cases[] = {
      {"Copernicus", "Copernicus"},
      {"Béla Čapek Луна 月", "Béla Čapek Луна 月"},
      {std::string("Ko\0pernik", 9), std::string("Ko") + kMark + "pernik"},   // NUL
      {"a\x1b[31mb", std::string("a") + kMark + "[31mb"},                    // an escape
      {"a\tb\nc\x7f", std::string("a") + kMark + "b" + kMark + "c" + kMark},  // tab, line feed, DEL
      {"\xC2\x85", kMark},                                                    // a C1 control
      {"x\xE2\x80\xAEy\xE2\x81\xA6z", std::string("x") + kMark + "y" + kMark + "z"},  // bidi override, isolate
      {"\xEF\xB7\x90\xEF\xBF\xBE", std::string(kMark) + kMark},              // noncharacters
      {"B\xE9la", std::string("B") + kMark + "la"},                           // Latin-1, not UTF-8
      {"\xC0\xAF", std::string(kMark) + kMark},                               // an overlong /
      {"\xED\xA0\x80", std::string(kMark) + kMark + kMark},                   // a surrogate
      {"\xE6\x9C", std::string(kMark) + kMark},                               // cut short
      {"\xF4\x90\x80\x80", std::string(kMark) + kMark + kMark + kMark},       // past U+10FFFF
      {"", ""},
  };
  for (const auto& [text, printable] : cases) EXPECT_EQ(printableText(text), printable) << text;
}

}  // namespace

}  // namespace parlomat
