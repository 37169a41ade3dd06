#include "tool/dictionary_ipa.h"

#include <gtest/gtest.h>

#include <tuple>

namespace parlomat {

namespace {

// espeak-ng's phonemes and IPA of a text, and the IPA a dictionary prints.
TEST(DictionaryIpa, EachStressMarkStandsWhereItsSyllableBegins) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"koUp'3:nIk@s", "kəʊpˈɜːnɪkəs", "kəʊˈpɜːnɪkəs"},
      {",arIst'A@k@s", "ˌaɹɪstˈɑːkəs", "ˌaɹɪˈstɑːkəs"},           // st begins a syllable
      {"tsi;0lk'0fski", "tsiɒlkˈɒfski", "tsiɒlˈkɒfski"},         // lk does not
      {"t'aIkoU", "tˈaɪkəʊ", "ˈtaɪkəʊ"},                         // every consonant before the first vowel
      {"'eIt h'oUmw3d", "ˈeɪt hˈəʊmwəd", "ˈeɪt ˈhəʊmwəd"},       // word by word
      {"m'A:reI_! 'Imbri;@m", "mˈɑːɹeɪ ˈɪmbɹiəm", "ˈmɑːɹeɪ ˈɪmbɹiəm"},
      {"'alb'akri", "ˈalbˈakɹi", "ˈalˈbakɹi"},                   // two stresses in a word
      {"m@dZ'aIn@s", "mədʒˈaɪnəs", "məˈdʒaɪnəs"},                // an affricate moves whole
      {"m'i:laNk,oUvItS", "mˈiːlaŋkˌəʊvɪtʃ", "ˈmiːlaŋˌkəʊvɪtʃ"},  // no syllable begins with ng
      {"tImIrj'A:zEf", "tɪmɪrjˈɑːzɛf", "tɪmɪˈrjɑːzɛf"},           // a rolled r
      {"m'0nt bl'A~Nk", "mˈɒnt blˈɑ̃ŋk", "ˈmɒnt ˈblɑ̃ŋk"},         // diacritics and length kept
      {"b'OIs- b'al0t", "bˈɔɪs- bˈalɒt", "ˈbɔɪs- ˈbalɒt"},
      {",arIst'A@k@s", "ˌæɹɪstˈɑːɹkəs", "ˌæɹɪˈstɑːɹkəs"},         // the American voice
      {"A@r'i:ni;@s", "ɑːɹˈiːniəs", "ɑːˈɹiːniəs"},
      {"", "", ""},
  };
  for (const auto& [phonemes, ipa, expected] : cases) EXPECT_EQ(dictionaryIpa(phonemes, ipa), expected) << phonemes;
}

// A mark is never moved over a sound its syllable does not begin with, nor
// dropped, doubled or moved into another word: where the IPA does not
// answer the phonemes, it is kept as it is.
TEST(DictionaryIpa, WhatDoesNotAnswerThePhonemesIsKept) {
  const std::tuple<const char*, const char*, const char*> kept[] = {
      {",arIst'A@k@s", "ˌaɹɪʃtˈɑːkəs", "ˌaɹɪʃˈtɑːkəs"},  // t begins the syllable, ʃ is not its s
      {"koUp'3:nIk@s", "kəʊpɜːnɪkəs", "kəʊpɜːnɪkəs"},     // no mark to move
      {"koUp3:nIk@s", "kəʊpˈɜːnɪkəs", "kəʊpˈɜːnɪkəs"},    // a mark the phonemes lack
      {",arIst'A@k@s", "ˈaɹɪstˈɑːkəs", "ˈaɹɪstˈɑːkəs"},   // primary for secondary
      {"'eIt h'oUmw3d", "ˈeɪthˈəʊmwəd", "ˈeɪthˈəʊmwəd"},  // words that do not pair
  };
  for (const auto& [phonemes, ipa, expected] : kept) EXPECT_EQ(dictionaryIpa(phonemes, ipa), expected) << ipa;
}

}  // namespace

}  // namespace parlomat
