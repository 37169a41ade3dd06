#include "logic/text/romanised_letters.h"

#include <algorithm>
#include <iterator>

namespace parlomat {

namespace {

constexpr RomanisedLetter kLetters[] = {
    {0x0391, "A"},  // Α
    {0x0392, "B"},  // Β
    {0x0393, "G"},  // Γ
    {0x0394, "D"},  // Δ
    {0x0395, "E"},  // Ε
    {0x0396, "Z"},  // Ζ
    {0x0397, "\xC4\x92"},  // Η
    {0x0398, "Th"},  // Θ
    {0x0399, "I"},  // Ι
    {0x039A, "K"},  // Κ
    {0x039B, "L"},  // Λ
    {0x039C, "M"},  // Μ
    {0x039D, "N"},  // Ν
    {0x039E, "X"},  // Ξ
    {0x039F, "O"},  // Ο
    {0x03A0, "P"},  // Π
    {0x03A1, "R"},  // Ρ
    {0x03A3, "S"},  // Σ
    {0x03A4, "T"},  // Τ
    {0x03A5, "Y"},  // Υ
    {0x03A6, "Ph"},  // Φ
    {0x03A7, "Ch"},  // Χ
    {0x03A8, "Ps"},  // Ψ
    {0x03A9, "\xC5\x8C"},  // Ω
    {0x03B1, "a"},  // α
    {0x03B2, "b"},  // β
    {0x03B3, "g"},  // γ
    {0x03B4, "d"},  // δ
    {0x03B5, "e"},  // ε
    {0x03B6, "z"},  // ζ
    {0x03B7, "\xC4\x93"},  // η
    {0x03B8, "th"},  // θ
    {0x03B9, "i"},  // ι
    {0x03BA, "k"},  // κ
    {0x03BB, "l"},  // λ
    {0x03BC, "m"},  // μ
    {0x03BD, "n"},  // ν
    {0x03BE, "x"},  // ξ
    {0x03BF, "o"},  // ο
    {0x03C0, "p"},  // π
    {0x03C1, "r"},  // ρ
    {0x03C2, "s"},  // ς
    {0x03C3, "s"},  // σ
    {0x03C4, "t"},  // τ
    {0x03C5, "y"},  // υ
    {0x03C6, "ph"},  // φ
    {0x03C7, "ch"},  // χ
    {0x03C8, "ps"},  // ψ
    {0x03C9, "\xC5\x8D"},  // ω
    {0x0401, "\xC3\x8B"},  // Ё
    {0x0404, "\xC3\x8A"},  // Є
    {0x0406, "\xC3\x8D"},  // І
    {0x0407, "\xC3\x8D\xCC\x88"},  // Ї
    {0x040E, "\xC5\xAC"},  // Ў
    {0x0410, "A"},  // А
    {0x0411, "B"},  // Б
    {0x0412, "V"},  // В
    {0x0413, "G"},  // Г
    {0x0414, "D"},  // Д
    {0x0415, "E"},  // Е
    {0x0416, "\xC5\xBD"},  // Ж
    {0x0417, "Z"},  // З
    {0x0418, "I"},  // И
    {0x0419, "J"},  // Й
    {0x041A, "K"},  // К
    {0x041B, "L"},  // Л
    {0x041C, "M"},  // М
    {0x041D, "N"},  // Н
    {0x041E, "O"},  // О
    {0x041F, "P"},  // П
    {0x0420, "R"},  // Р
    {0x0421, "S"},  // С
    {0x0422, "T"},  // Т
    {0x0423, "U"},  // У
    {0x0424, "F"},  // Ф
    {0x0425, "H"},  // Х
    {0x0426, "C"},  // Ц
    {0x0427, "\xC4\x8C"},  // Ч
    {0x0428, "\xC5\xA0"},  // Ш
    {0x0429, "\xC5\x9C"},  // Щ
    {0x042A, "\xCA\xBA"},  // Ъ
    {0x042B, "Y"},  // Ы
    {0x042C, "\xCA\xB9"},  // Ь
    {0x042D, "\xC3\x89"},  // Э
    {0x042E, "\xC3\x9B"},  // Ю
    {0x042F, "\xC3\x82"},  // Я
    {0x0430, "a"},  // а
    {0x0431, "b"},  // б
    {0x0432, "v"},  // в
    {0x0433, "g"},  // г
    {0x0434, "d"},  // д
    {0x0435, "e"},  // е
    {0x0436, "\xC5\xBE"},  // ж
    {0x0437, "z"},  // з
    {0x0438, "i"},  // и
    {0x0439, "j"},  // й
    {0x043A, "k"},  // к
    {0x043B, "l"},  // л
    {0x043C, "m"},  // м
    {0x043D, "n"},  // н
    {0x043E, "o"},  // о
    {0x043F, "p"},  // п
    {0x0440, "r"},  // р
    {0x0441, "s"},  // с
    {0x0442, "t"},  // т
    {0x0443, "u"},  // у
    {0x0444, "f"},  // ф
    {0x0445, "h"},  // х
    {0x0446, "c"},  // ц
    {0x0447, "\xC4\x8D"},  // ч
    {0x0448, "\xC5\xA1"},  // ш
    {0x0449, "\xC5\x9D"},  // щ
    {0x044A, "\xCA\xBA"},  // ъ
    {0x044B, "y"},  // ы
    {0x044C, "\xCA\xB9"},  // ь
    {0x044D, "\xC3\xA9"},  // э
    {0x044E, "\xC3\xBB"},  // ю
    {0x044F, "\xC3\xA2"},  // я
    {0x0451, "\xC3\xAB"},  // ё
    {0x0454, "\xC3\xAA"},  // є
    {0x0456, "\xC3\xAD"},  // і
    {0x0457, "\xC3\xAD\xCC\x88"},  // ї
    {0x045E, "\xC5\xAD"},  // ў
    {0x0490, "G\xCC\x80"},  // Ґ
    {0x0491, "g\xCC\x80"},  // ґ
};

static_assert(std::is_sorted(std::begin(kLetters), std::end(kLetters),
                             [](const RomanisedLetter& a, const RomanisedLetter& b) { return a.letter < b.letter; }));

}  // namespace

std::span<const RomanisedLetter> romanisedLetters() { return kLetters; }

const char* romanisedLetter(char32_t letter) {
  const auto* found = std::lower_bound(std::begin(kLetters), std::end(kLetters), letter,
                                       [](const RomanisedLetter& entry, char32_t c) { return entry.letter < c; });
  return found != std::end(kLetters) && found->letter == letter ? found->latin : nullptr;
}

}  // namespace parlomat
