/*
 * Keeps a five-by-seven bitmap for each of N, S, E and W in static arrays, so the reference
 * letterRows hands back stays valid for the whole run. In each row bit 4 is the leftmost pixel,
 * the order the drawing test reads with kLetterWidth - 1 - column.
 */
#include "logic/map/map_letters.h"

namespace parlomat {

const std::array<uint8_t, kLetterHeight>& letterRows(char letter) {
  static constexpr std::array<uint8_t, kLetterHeight> kN = {0b10001, 0b10001, 0b11001, 0b10101,
                                                            0b10011, 0b10001, 0b10001};
  static constexpr std::array<uint8_t, kLetterHeight> kS = {0b01111, 0b10000, 0b10000, 0b01110,
                                                            0b00001, 0b00001, 0b11110};
  static constexpr std::array<uint8_t, kLetterHeight> kE = {0b11111, 0b10000, 0b10000, 0b11110,
                                                            0b10000, 0b10000, 0b11111};
  static constexpr std::array<uint8_t, kLetterHeight> kW = {0b10001, 0b10001, 0b10001, 0b10101,
                                                            0b10101, 0b10101, 0b01010};
  static constexpr std::array<uint8_t, kLetterHeight> kBlank = {};
  switch (letter) {
    case 'N':
      return kN;
    case 'S':
      return kS;
    case 'E':
      return kE;
    case 'W':
      return kW;
  }
  // Any other character, lower case included, gets the all-zero glyph.
  return kBlank;
}

}  // namespace parlomat
