#include "logic/lists/name_order.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

namespace parlomat {

namespace {
// Plain letters for 0xC0..0xFF; the multiplication and division signs and
// the thorns stay as they are.
constexpr char kLatin1Fold[] =
    "aaaaaaaceeeeiiii"  // C0..CF
    "dnooooo\xD7ouuuuy\xFEs"  // D0..DF
    "aaaaaaaceeeeiiii"  // E0..EF
    "dnooooo\xF7ouuuuy\xFEy";  // F0..FF

constexpr unsigned char foldOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0) return static_cast<unsigned char>(kLatin1Fold[c - 0xC0]);
  switch (c) {
    case 0x8A: case 0x9A: return 's';
    case 0x8E: case 0x9E: return 'z';
    case 0x8C: case 0x9C: return 'o';
    case 0x9F: return 'y';
    default: return c;
  }
}

// Every byte's fold looked up at once: names are compared letter by letter
// in every list search and type-ahead.
struct FoldTable {
  unsigned char of[256];
  constexpr FoldTable() : of() {
    for (int c = 0; c < 256; ++c) of[c] = foldOf(static_cast<unsigned char>(c));
  }
};
constexpr FoldTable kFold;
}  // namespace

unsigned char nameFoldChar(unsigned char c) { return kFold.of[c]; }

int nameListCompare(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  for (size_t i = 0;; ++i) {
    int diff = int(nameFoldChar(x[i])) - int(nameFoldChar(y[i]));
    if (diff != 0) return diff;
    if (x[i] == 0) break;
  }
  return strcmp(a, b);
}

bool nameHasPrefix(const char* text, const char* prefix) {
  const auto* x = reinterpret_cast<const unsigned char*>(text);
  const auto* p = reinterpret_cast<const unsigned char*>(prefix);
  for (size_t i = 0; p[i] != 0; ++i)
    if (x[i] == 0 || nameFoldChar(x[i]) != nameFoldChar(p[i])) return false;
  return true;
}

std::vector<size_t> nameOrder(const std::vector<std::string_view>& names) {
  // Each name folded once, into one buffer, and compared whole: the same
  // order as nameListCompare, at a fraction of its cost per comparison.
  size_t total = 0;
  for (std::string_view name : names) total += name.size();
  std::string buffer(total, '\0');
  std::vector<std::string_view> folded;
  folded.reserve(names.size());
  char* at = buffer.data();
  for (std::string_view name : names) {
    std::transform(name.begin(), name.end(), at,
                   [](char c) { return char(nameFoldChar(static_cast<unsigned char>(c))); });
    folded.emplace_back(at, name.size());
    at += name.size();
  }
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (int byFold = folded[a].compare(folded[b]); byFold != 0) return byFold < 0;
    return names[a] < names[b];
  });
  return order;
}

}  // namespace parlomat
