#include "tool/phonemes_command.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  EXPECT_EQ(one.ipa, "ʒuːkˈɒfski");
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

}  // namespace

}  // namespace parlomat
