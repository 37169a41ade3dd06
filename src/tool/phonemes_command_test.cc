#include "tool/phonemes_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <tuple>

#include "tool/language_readings.h"
#include "tool/name_list.h"
#include "tool/respelling.h"
#include "tool/speech.h"

namespace parlomat {

namespace {

// The shipped tables, the Latin rules and the namesakes' languages, with
// espeak-ng started in the English voice.
PronunciationTable shippedReading() {
  PronunciationTable table;
  std::string error;
  EXPECT_TRUE(loadPronunciationTables({}, table, error)) << error;
  table.latinRules = true;
  EXPECT_TRUE(loadNameLanguages(table.languages, error)) << error;
  EXPECT_EQ(startSpeech("en"), Status::Ok);
  return table;
}

std::vector<Saying> sayings(const PronunciationTable& table, const std::vector<std::string>& names) {
  std::vector<Saying> out;
  std::string error;
  EXPECT_TRUE(sayingsOf(table, names, out, error)) << error;
  EXPECT_EQ(out.size(), names.size());
  return out;
}

// The stressed syllable of a one-word respelling, counted from the end
// (1: the last), or 0 when none is in capitals.
size_t stressFromEnd(const std::string& respelt) {
  std::vector<std::string> syllables(1);
  for (char c : respelt) {
    if (c == '-') {
      syllables.emplace_back();
    } else {
      syllables.back() += c;
    }
  }
  for (size_t i = 0; i < syllables.size(); ++i) {
    if (std::any_of(syllables[i].begin(), syllables[i].end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
      return syllables.size() - i;
    }
  }
  return 0;
}

TEST(Sayings, EachSayingTellsItsLanguageAndWhatDecidedIt) {
  PronunciationTable table = shippedReading();
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"Copernicus", "koh-PUR-nih-kus", "la", "table"},   // the name table
      {"Taenarium", "tee-NAIR-ee-um", "la", "la"},        // the Latin rules
      {"Krylov", "krih-LOF", "ru", "ru"},                 // the Russian voice
      {"Rima Amici", "REE-muh ah-MEE-chee", "it", "it"},  // the table for Rima, the Italian voice
      {"Adams", "AD-umz", "en", "table"},
      {"Kelvin", "KEL-vin", "en", "en"},                  // espeak-ng's English rules
      {"Hatanaka", "hat-uh-NAH-kuh", "ja", "en"},          // a language with no voice that reads it
  };
  std::vector<std::string> names;
  for (const auto& entry : cases) names.emplace_back(std::get<0>(entry));
  std::vector<Saying> said = sayings(table, names);
  for (size_t i = 0; i < said.size(); ++i) {
    const auto& [name, respelt, language, decidedBy] = cases[i];
    EXPECT_EQ(said[i].respelt, respelt) << name;
    EXPECT_EQ(said[i].language, language) << name;
    EXPECT_EQ(said[i].decidedBy, decidedBy) << name;
  }
  Saying one;
  std::string error;
  ASSERT_TRUE(sayingOf(table, "Zhukovskiy", one, error)) << error;
  EXPECT_EQ(one.respelt, "zhoo-KOF-skee");
  EXPECT_EQ(one.ipa, "ʒuːˈkɒfski");
}

// Only the names given are read by their languages: a welcome text spoken
// with them, whose words a rule would give a language (to ends in o, as
// Italian names do), stays English.
TEST(Sayings, OnlyTheNamesReadAreReadByTheirLanguages) {
  PronunciationTable table = shippedReading();
  std::string error;
  ASSERT_TRUE(addVoicedReadings(table, {"Amici", "Vasco da Gama"}, error)) << error;
  EXPECT_EQ(speechInput(table, "Amici"), "[[A:m'i:tSi]]");
  EXPECT_EQ(speechInput(table, "Welcome to Zeror Parlomat."), "Welcome to Zeror Parlomat.");
  EXPECT_EQ(speechInput(table, "Rima Amici"), "[[r'i:m@_!]] Amici") << "a name not read is left to English";
}

// How the guide wrote these before, and how a careful dictionary prints
// them: no r carried from one word into the next, -ee-um, no clusters a
// reader cannot say, Italian c before i as ch.
TEST(Sayings, RespellingsALearnerCanRead) {
  PronunciationTable table = shippedReading();
  const std::pair<const char*, const char*> cases[] = {
      {"Rima Euler", "REE-muh OY-lur"},                            // was REE-mur OY-lur
      {"Catena Abulfeda", "kuh-TEE-nuh ab-ul-FEE-duh"},            // was kuh-TEE-nur
      {"Dorsa Argand", "DOR-suh ar-GAHN"},                         // was DOR-sur AR-gand
      {"Rima Agricola", "REE-muh ag-rih-KOH-luh"},
      {"Dorsa Aldrovandi", "DOR-suh awl-druh-VAN-dee"},
      {"Promontorium Agarum", "prom-un-TOR-ee-um AG-uh-rum"},      // was prom-un-TOR-eerm
      {"Promontorium Laplace", "prom-un-TOR-ee-um luh-PLAHS"},
      {"Williams", "WIL-ee-umz"},                                  // was WIL-eermz
      {"Ameghino", "ah-may-GEE-noh"},                              // was aymg-HEE-noh
      {"Kovalevskaya", "koh-vuh-LYEF-skuh-yuh"},                   // was koh-vaylvs-KAH-yuh
      {"Wróblewski", "vroo-BLEF-skee"},                            // was ROB-ulws-kih
      {"Amici", "ah-MEE-chee"},                                    // was AM-ih-sy
      {"Abbe", "AB-uh"},                                           // was AB
      {"Tsiolkovskiy", "tsee-ol-KOF-skee"},                        // was tsih-OL-kuvs-kih-ee
      {"Zhukovskiy", "zhoo-KOF-skee"},                             // was ZHYOO-kuvs-kih-ee
      {"Andronov", "an-DROH-nof"},                                 // was AN-druh-nov
      {"Krylov", "krih-LOF"},                                      // was KRY-luv
      {"Alekhin", "a-LYEKH-in"},                                   // was uh-LEK-hin
      {"Timiryazev", "tih-mih-RYAH-zef"},                          // was TIM-uh-rih-ay-zuv
      {"Mare Imbrium", "MAH-ray IM-bree-um"},
  };
  std::vector<std::string> names;
  for (const auto& [name, respelt] : cases) names.emplace_back(name);
  std::vector<Saying> said = sayings(table, names);
  for (size_t i = 0; i < said.size(); ++i) EXPECT_EQ(said[i].respelt, cases[i].second) << cases[i].first;
}

struct Published {
  const char* name;
  const char* language;
  size_t fromEnd;  // the stressed syllable, 1 the last
  const char* source;
};

// Names of the demo with the stress their namesakes' languages give them,
// as published.
const Published kPublished[] = {
    {"Tsiolkovskiy", "ru", 2, "Wikipedia, Konstantin Tsiolkovsky: Циолко́вский"},
    {"Zhukovskiy", "ru", 2, "Wikipedia, Nikolay Zhukovsky: Жуко́вский"},
    {"Krylov", "ru", 1, "Wikipedia, Aleksey Krylov: Крыло́в"},
    {"Andronov", "ru", 2, "Wikipedia, Aleksandr Andronov: Андро́нов"},
    {"Lomonosov", "ru", 2, "Wikipedia, Mikhail Lomonosov: Ломоно́сов"},
    {"Mendeleev", "ru", 2, "Wikipedia, Dmitri Mendeleev: Менделе́ев"},
    {"Lobachevskiy", "ru", 2, "Wikipedia, Nikolai Lobachevsky: Лобаче́вский"},
    {"Gagarin", "ru", 2, "Wikipedia, Yuri Gagarin: Гага́рин"},
    {"Korolev", "ru", 1, "Wikipedia, Sergei Korolev: Королёв"},
    {"Kurchatov", "ru", 2, "Wikipedia, Igor Kurchatov: Курча́тов"},
    {"Vavilov", "ru", 2, "Wikipedia, Nikolai Vavilov: Вави́лов"},
    {"Komarov", "ru", 1, "Wikipedia, Vladimir Komarov: Комаро́в"},
    {"Tereshkova", "ru", 2, "Wikipedia, Valentina Tereshkova: Терешко́ва"},
    {"Chebyshev", "ru", 1, "Wikipedia, Pafnuty Chebyshev: Чебышёв"},
    {"Kovalevskaya", "ru", 3, "Wikipedia, Sofya Kovalevskaya: Ковале́вская"},
    {"Pavlov", "ru", 2, "Wikipedia, Ivan Pavlov: Па́влов"},
    {"Popov", "ru", 1, "Wikipedia, Alexander Stepanovich Popov: Попо́в"},
    {"Vernadskiy", "ru", 2, "Wikipedia, Vladimir Vernadsky: Верна́дский"},
    {"Keldysh", "ru", 2, "Wikipedia, Mstislav Keldysh: Ке́лдыш"},
    {"Mechnikov", "ru", 3, "Wikipedia, Élie Metchnikoff: Ме́чников"},
    {"Sechenov", "ru", 3, "Wikipedia, Ivan Sechenov: Се́ченов"},
    {"Butlerov", "ru", 3, "Wikipedia, Alexander Butlerov: Бу́тлеров"},
    {"Chaplygin", "ru", 2, "Wikipedia, Sergey Chaplygin: Чаплы́гин"},
    {"Obruchev", "ru", 3, "Wikipedia, Vladimir Obruchev: О́бручев"},
    {"Yablochkov", "ru", 3, "Wikipedia (ru), Павел Николаевич Яблочков: Я́блочков"},
    {"Timiryazev", "ru", 2, "Wikipedia, Kliment Timiryazev: Тимиря́зев"},
    {"Galvani", "it", 2, "Wikipedia, Luigi Galvani: Italian [ɡalˈvaːni]"},
    {"Volta", "it", 2, "Wikipedia, Alessandro Volta: Italian [ˈvɔlta]"},
    {"Fermi", "it", 2, "Wikipedia, Enrico Fermi: Italian [ˈfermi]"},
    {"Marconi", "it", 2, "Wikipedia, Guglielmo Marconi: Italian [marˈkoːni]"},
    {"Avogadro", "it", 2, "Wikipedia, Amedeo Avogadro: Italian [avoˈɡaːdro]"},
    {"Spallanzani", "it", 2, "Wikipedia, Lazzaro Spallanzani: Italian [spallanˈtsaːni]"},
    {"Golgi", "it", 2, "Wikipedia, Camillo Golgi: Italian [ˈɡɔldʒi]"},
    {"Cannizzaro", "it", 2, "Wikipedia, Stanislao Cannizzaro: Italian [kannidˈdzaːro]"},
    {"Amici", "it", 2, "Treccani, amico: plural amìci"},
    {"Cajal", "es", 1, "Wikipedia, Santiago Ramón y Cajal: Spanish [kaˈxal]"},
    {"Acosta", "es", 2, "RAE, Ortografía (2010): no written accent, ends in a vowel: penultimate"},
    {"Balboa", "es", 2, "RAE, Ortografía (2010): no written accent, ends in a vowel: penultimate"},
    {"Garavito", "es", 2, "RAE, Ortografía (2010): no written accent, ends in a vowel: penultimate"},
    {"Ameghino", "es", 2, "RAE, Ortografía (2010): no written accent, ends in a vowel: penultimate"},
    {"Catalán", "es", 1, "RAE, Ortografía (2010): the written accent marks the stress"},
    {"Foucault", "fr", 1, "Wikipedia, Léon Foucault: English /fuːˈkoʊ/"},
    {"Pasteur", "fr", 1, "Wikipedia, Louis Pasteur: English /pæˈstɜːr/"},
    {"Poincaré", "fr", 1, "Wikipedia, Henri Poincaré: English /ˌpwæ̃kɑːˈreɪ/"},
    {"Lagrange", "fr", 1, "Wikipedia, Joseph-Louis Lagrange: English /ləˈɡrɑːnʒ/"},
    {"Becquerel", "fr", 1, "Wikipedia, Henri Becquerel: English /ˌbɛkəˈrɛl/"},
    {"Fizeau", "fr", 1, "Wikipedia, Hippolyte Fizeau: English /fiːˈzoʊ/"},
    {"Fischer", "de", 2, "Wikipedia, Emil Fischer: German [ˈfɪʃɐ]"},
    {"Einstein", "de", 2, "Wikipedia, Albert Einstein: German [ˈaɪnʃtaɪn]"},
    {"Hilbert", "de", 2, "Wikipedia, David Hilbert: German [ˈhɪlbɐt]"},
    {"Röntgen", "de", 2, "Wikipedia, Wilhelm Röntgen: German [ˈʁœntɡən]"},
    {"Wegener", "de", 3, "Wikipedia, Alfred Wegener: German [ˈveːɡənɐ]"},
    {"Minkowski", "de", 2, "Wikipedia, Hermann Minkowski: German [mɪŋˈkɔfski]"},
    {"Dirichlet", "de", 1, "Wikipedia, Peter Gustav Lejeune Dirichlet: German [diʁiˈkleː]"},
    {"Guericke", "de", 3, "Wikipedia, Otto von Guericke: German [ˈɡeːʁɪkə]"},
    {"Huygens", "nl", 2, "Wikipedia, Christiaan Huygens: Dutch [ˈɦœyɣə(n)s]"},
    {"Zeeman", "nl", 2, "Wikipedia, Pieter Zeeman: Dutch [ˈzeːmɑn]"},
    {"Lorentz", "nl", 2, "Wikipedia, Hendrik Lorentz: Dutch [ˈloːrɛnts]"},
    {"Kramers", "nl", 2, "Wikipedia, Hans Kramers: Dutch [ˈkraːmərs]"},
    {"Kuiper", "nl", 2, "Wikipedia, Gerard Kuiper: Dutch [ˈkœypər]"},
    {"Debye", "nl", 1, "Wikipedia, Peter Debye: Dutch [dəˈbɛiə]"},
    {"Wróblewski", "pl", 2, "Wikipedia, Zygmunt Wróblewski: Polish stress on the penultimate"},
    {"Smoluchowski", "pl", 2, "Wikipedia, Marian Smoluchowski: Polish [smɔluˈxɔfskʲi]"},
    {"Sklodowska", "pl", 2, "Wikipedia, Marie Curie: Polish [skwɔˈdɔfska]"},
    {"Sniadecki", "pl", 2, "Wikipedia, Jan Śniadecki: Polish stress on the penultimate"},
    {"Purkyně", "cs", 3, "Wikipedia, Jan Evangelista Purkyně: Czech [ˈpurkɪɲɛ]"},
    {"Heyrovsky", "cs", 3, "Wikipedia, Jaroslav Heyrovský: Czech [ˈɦɛjrofskiː]"},
    {"Šafařík", "cs", 3, "Wikipedia, Vojtěch Šafařík: Czech stress on the first syllable"},
    {"Eötvös", "hu", 2, "Wikipedia, Loránd Eötvös: Hungarian [ˈøtvøʃ]"},
    {"Bolyai", "hu", 2, "Wikipedia, János Bolyai: Hungarian [ˈboːjɒi]"},
    {"Zsigmondy", "hu", 3, "Wikipedia, Richard Adolf Zsigmondy: Hungarian stress on the first syllable"},
    {"Tesla", "sr", 2, "Wikipedia, Nikola Tesla: Serbo-Croatian [têsla]"},
    {"Pupin", "sr", 2, "Wikipedia, Mihajlo Pupin: Serbian [pǔpin]"},
    {"Angström", "sv", 2, "Wikipedia, Anders Jonas Ångström: Swedish [ˈɔ̂ŋːstrœm]"},
    {"Gullstrand", "sv", 2, "Wikipedia, Allvar Gullstrand: Swedish [ˈɡɵ̂lːstrand]"},
    {"Nansen", "nb", 2, "Wikipedia, Fridtjof Nansen: Norwegian [ˈnɑ̀nsn̩]"},
    {"Sverdrup", "nb", 2, "Wikipedia, Harald Sverdrup: Norwegian [ˈsvæ̀ɖrʉp]"},
};

TEST(Sayings, NamesCarryTheStressTheirLanguagesPublish) {
  PronunciationTable table = shippedReading();
  std::vector<std::string> names;
  for (const Published& entry : kPublished) names.emplace_back(entry.name);
  std::vector<Saying> said = sayings(table, names);
  for (size_t i = 0; i < said.size(); ++i) {
    const Published& entry = kPublished[i];
    EXPECT_EQ(said[i].language, entry.language) << entry.name;
    EXPECT_EQ(stressFromEnd(said[i].respelt), entry.fromEnd)
        << entry.name << " said " << said[i].respelt << "; published (" << entry.source << ")";
  }
}

// Over the whole demo: every word a voice reads is spoken as read, no r
// joins two words, and every syllable of a respelling has a vowel to say.
TEST(Sayings, EveryDemoNameIsSaidAsReadAndRespeltSayably) {
  PronunciationTable table = shippedReading();
  std::vector<std::string> names;
  std::string error;
  ASSERT_EQ(readNameList(std::string(PARLOMAT_DATA) + "/moon-names.txt", names), Status::Ok);
  ASSERT_TRUE(addVoicedReadings(table, names, error)) << error;
  EXPECT_GT(table.voiced.size(), 500u) << "the voices read the long tail";
  for (const auto& [key, phonemes] : table.voiced) {
    std::string spoken;
    ASSERT_EQ(spokenPhonemes("[[" + phonemes + "]]", false, spoken), Status::Ok);
    EXPECT_TRUE(samePhonemes(phonemes, spoken)) << key << ": read " << phonemes << ", spoken " << spoken;
  }
  for (const std::string& name : names) {
    std::string input = speechInput(table, name);
    std::string spoken;
    ASSERT_EQ(spokenPhonemes(input, false, spoken), Status::Ok);
    EXPECT_EQ(spoken.find("r- "), std::string::npos) << input << ": " << spoken;
    std::string syllable;
    for (char c : respelling(spoken) + " ") {
      if (c != ' ' && c != '-') {
        syllable += c;
        continue;
      }
      EXPECT_NE(syllable.find_first_of("aeiouyAEIOUY"), std::string::npos) << name << ": " << respelling(spoken);
      syllable.clear();
    }
  }
}

// Names with the IPA a careful dictionary prints, each stress mark where
// its syllable begins (espeak-ng puts it before the vowel: kəʊpˈɜːnɪkəs),
// beside the respelling that cuts the syllables alike.
TEST(Sayings, IpaAsADictionaryPrintsIt) {
  PronunciationTable table = shippedReading();
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Copernicus", "kəʊˈpɜːnɪkəs", "koh-PUR-nih-kus"},
      {"Aristarchus", "ˌaɹɪˈstɑːkəs", "ar-ih-STAR-kus"},
      {"Tycho", "ˈtaɪkəʊ", "TY-koh"},
      {"Mare Imbrium", "ˈmɑːɹeɪ ˈɪmbɹiəm", "MAH-ray IM-bree-um"},
      {"Eratosthenes", "ˌɛɹəˈtɒsθəniːz", "er-uh-TOS-thuh-neez"},
      {"8 Homeward", "ˈeɪt ˈhəʊmwəd", "AYT HOHM-wurd"},
      {"Clavius", "ˈkleɪviəs", "KLAY-vee-us"},
      {"Mare Tranquillitatis", "ˈmɑːɹeɪ ˌtɹaŋkwɪlɪˈteɪtɪs", "MAH-ray trangk-wih-lih-TAY-tis"},
      {"Promontorium Laplace", "ˌpɹɒmənˈtɔːɹiəm ləˈplɑːs", "prom-un-TOR-ee-um luh-PLAHS"},
      {"Tsiolkovskiy", "tsiɒlˈkɒfski", "tsee-ol-KOF-skee"},   // Russian
      {"Timiryazev", "tɪmɪˈrjɑːzɛf", "tih-mih-RYAH-zef"},
      {"Galvani", "ɡalˈvɑːni", "gal-VAH-nee"},                // Italian
      {"Schiaparelli", "ˌskjɑːpəˈɹɛli", "skyah-puh-REL-ee"},
      {"Amici", "ɑːˈmiːtʃi", "ah-MEE-chee"},
      {"Milankovič", "ˈmiːlaŋˌkəʊvɪtʃ", "MEE-lang-koh-vich"},  // no syllable begins with ng
      {"Al-Bakri", "ˈalˈbakɹi", "AL-BAK-ree"},
      {"Mont Blanc", "ˈmɒnt ˈblɑ̃ŋk", "MONT BLAHNGK"},
  };
  std::vector<std::string> names;
  for (const auto& entry : cases) names.emplace_back(std::get<0>(entry));
  std::vector<Saying> said = sayings(table, names);
  for (size_t i = 0; i < said.size(); ++i) {
    const auto& [name, ipa, respelt] = cases[i];
    EXPECT_EQ(said[i].ipa, ipa) << name;
    EXPECT_EQ(said[i].respelt, respelt) << name;
  }
}

std::vector<std::string> wordsOf(const std::string& text, char between) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == between) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

enum class Symbol { primary, secondary, consonant, vowel, other };

// The IPA symbol at the start of `text` (tʃ and dʒ one consonant each) and
// its length.
std::pair<Symbol, size_t> symbolOf(std::string_view text) {
  static const std::pair<std::string_view, Symbol> kSymbols[] = {
      {"ˈ", Symbol::primary}, {"ˌ", Symbol::secondary}, {"tʃ", Symbol::consonant}, {"dʒ", Symbol::consonant},
      {"p", Symbol::consonant}, {"b", Symbol::consonant}, {"t", Symbol::consonant}, {"d", Symbol::consonant},
      {"k", Symbol::consonant}, {"ɡ", Symbol::consonant}, {"f", Symbol::consonant}, {"v", Symbol::consonant},
      {"θ", Symbol::consonant}, {"ð", Symbol::consonant}, {"s", Symbol::consonant}, {"z", Symbol::consonant},
      {"ʃ", Symbol::consonant}, {"ʒ", Symbol::consonant}, {"h", Symbol::consonant}, {"m", Symbol::consonant},
      {"n", Symbol::consonant}, {"ŋ", Symbol::consonant}, {"l", Symbol::consonant}, {"ɹ", Symbol::consonant},
      {"r", Symbol::consonant}, {"w", Symbol::consonant}, {"j", Symbol::consonant}, {"x", Symbol::consonant},
      {"a", Symbol::vowel},     {"ɐ", Symbol::vowel},     {"ɑ", Symbol::vowel},     {"ɒ", Symbol::vowel},
      {"æ", Symbol::vowel},     {"e", Symbol::vowel},     {"ə", Symbol::vowel},     {"ɛ", Symbol::vowel},
      {"ɜ", Symbol::vowel},     {"i", Symbol::vowel},     {"ɪ", Symbol::vowel},     {"o", Symbol::vowel},
      {"ɔ", Symbol::vowel},     {"u", Symbol::vowel},     {"ʊ", Symbol::vowel},     {"ʌ", Symbol::vowel},
  };
  for (const auto& [symbol, kind] : kSymbols) {
    if (text.starts_with(symbol)) return {kind, symbol.size()};
  }
  return {Symbol::other, 1};
}

// A stress mark of an IPA word and the consonants after it.
struct StressMark {
  bool primary = true;
  bool startsWord = false;
  std::vector<std::string> onset;
  bool beforeVowel = false;  // the onset is followed by a vowel
};

struct MarkedWord {
  std::string unmarked;  // the word without its marks
  std::vector<StressMark> marks;
};

MarkedWord markedWord(std::string_view word) {
  MarkedWord out;
  for (size_t at = 0; at < word.size();) {
    auto [symbol, length] = symbolOf(word.substr(at));
    if (symbol != Symbol::primary && symbol != Symbol::secondary) {
      out.unmarked += word.substr(at, length);
      at += length;
      continue;
    }
    StressMark mark{symbol == Symbol::primary, at == 0, {}, false};
    at += length;
    for (size_t next = at; next < word.size();) {
      auto [following, size] = symbolOf(word.substr(next));
      mark.beforeVowel = following == Symbol::vowel;
      if (following != Symbol::consonant) break;
      mark.onset.emplace_back(word.substr(next, size));
      next += size;
    }
    out.marks.push_back(mark);
  }
  return out;
}

// Whether English lets a syllable begin with `onset`: one consonant but ng;
// a stop or f before r or l (not tl, dl); s before p t k m n f l w; sh
// before r, and in German names before t p m n l v; t d k g th before w;
// and any of these before the y of "cue" (rolled r too, in names read by
// their own languages' voices: Timiryazev).
bool beginsASyllable(std::vector<std::string> onset) {
  static const std::set<std::string> kClusters = {
      "pɹ", "bɹ", "tɹ", "dɹ", "kɹ", "ɡɹ", "fɹ", "θɹ", "ʃɹ", "pl", "bl", "kl", "ɡl", "fl", "sl",
      "tw", "dw", "kw", "ɡw", "sw", "θw", "sp", "st", "sk", "sm", "sn", "sf", "ʃt", "ʃp", "ʃm",
      "ʃn", "ʃl", "ʃv", "spɹ", "stɹ", "skɹ", "spl", "skw"};
  if (onset.size() > 1 && onset.back() == "j") {
    onset.pop_back();
    if (onset.back() == "j" || onset.back() == "w") return false;
  }
  if (onset.size() <= 1) return onset.empty() || onset.front() != "ŋ";
  std::string joined;
  for (const std::string& consonant : onset) joined += consonant;
  return kClusters.count(joined) > 0;
}

// How the respelling writes a consonant of the IPA.
std::string respelt(const std::string& consonant) {
  static const std::pair<const char*, const char*> kSpellings[] = {
      {"ɡ", "g"}, {"θ", "th"}, {"ð", "dh"}, {"ʃ", "sh"}, {"ʒ", "zh"}, {"ŋ", "ng"},
      {"ɹ", "r"}, {"j", "y"},  {"x", "kh"}, {"tʃ", "ch"}, {"dʒ", "j"},
  };
  for (const auto& [ipa, spelt] : kSpellings) {
    if (consonant == ipa) return spelt;
  }
  return consonant;
}

// Whether a respelt syllable begins with `onset` and then a vowel. The
// respelling leaves out an r the syllable before already ends in (LAIR-um).
bool beginsWith(const std::string& syllable, const std::string& before, std::vector<std::string> onset) {
  std::string lower;
  for (char c : syllable) lower += char(std::tolower(static_cast<unsigned char>(c)));
  if (!onset.empty() && respelt(onset.front()) == "r" && !before.empty() && std::tolower(static_cast<unsigned char>(before.back())) == 'r') {
    onset.erase(onset.begin());
  }
  std::string spelt;
  for (const std::string& consonant : onset) spelt += respelt(consonant);
  return lower.starts_with(spelt) && lower.size() > spelt.size() &&
         std::string_view("aeiouy").find(lower[spelt.size()]) != std::string_view::npos;
}

// Over the whole demo: the IPA keeps every stress mark espeak-ng gave each
// word, in order, and everything else as it was; each mark begins its word
// or a syllable English can begin, and a stressed syllable begins where the
// respelling's capitals do.
TEST(Sayings, EveryDemoIpaMarksTheSyllablesTheRespellingStresses) {
  PronunciationTable table = shippedReading();
  std::vector<std::string> names;
  ASSERT_EQ(readNameList(std::string(PARLOMAT_DATA) + "/moon-names.txt", names), Status::Ok);
  std::vector<Saying> said = sayings(table, names);
  for (size_t i = 0; i < said.size(); ++i) {
    const std::string& name = names[i];
    const Saying& saying = said[i];
    std::string spokenIpa;
    ASSERT_EQ(spokenPhonemes(saying.input, true, spokenIpa), Status::Ok);
    std::vector<std::string> words = wordsOf(saying.ipa, ' ');
    std::vector<std::string> spokenWords = wordsOf(spokenIpa, ' ');
    std::vector<std::string> respeltWords = wordsOf(saying.respelt, ' ');
    ASSERT_EQ(words.size(), spokenWords.size()) << name << ": " << saying.ipa << ", spoken " << spokenIpa;
    EXPECT_EQ(words.size(), respeltWords.size()) << name << ": " << saying.ipa << ", " << saying.respelt;
    for (size_t w = 0; w < words.size(); ++w) {
      MarkedWord word = markedWord(words[w]);
      MarkedWord spoken = markedWord(spokenWords[w]);
      EXPECT_EQ(word.unmarked, spoken.unmarked) << name << ": " << saying.ipa << ", spoken " << spokenIpa;
      ASSERT_EQ(word.marks.size(), spoken.marks.size()) << name << ": " << saying.ipa << ", spoken " << spokenIpa;
      std::vector<const StressMark*> primaries;
      for (size_t m = 0; m < word.marks.size(); ++m) {
        const StressMark& mark = word.marks[m];
        EXPECT_EQ(mark.primary, spoken.marks[m].primary) << name << ": " << saying.ipa;
        EXPECT_TRUE(mark.beforeVowel) << name << ": " << saying.ipa;
        EXPECT_TRUE(mark.startsWord || beginsASyllable(mark.onset)) << name << ": " << saying.ipa;
        if (mark.primary) primaries.push_back(&mark);
      }
      if (w >= respeltWords.size()) continue;
      std::vector<std::string> syllables = wordsOf(respeltWords[w], '-');
      size_t next = 0;
      for (size_t s = 0; s < syllables.size(); ++s) {
        if (std::none_of(syllables[s].begin(), syllables[s].end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
          continue;
        }
        ASSERT_LT(next, primaries.size()) << name << ": " << saying.ipa << ", " << saying.respelt;
        EXPECT_TRUE(beginsWith(syllables[s], s > 0 ? syllables[s - 1] : "", primaries[next]->onset))
            << name << ": " << saying.ipa << ", " << saying.respelt;
        ++next;
      }
      EXPECT_EQ(next, primaries.size()) << name << ": " << saying.ipa << ", " << saying.respelt;
    }
  }
}

}  // namespace

}  // namespace parlomat
