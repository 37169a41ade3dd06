/*
 * Tests phrase-to-key derivation, the single-block cipher and the whole-buffer functions against
 * the header's contract. Keys are checked against known answers read from keys.tsv, whose phrases
 * are Python bytes literals parsed here, and against the rules on case, white-space runs and
 * characters outside the alphabet. Buffer tests compare with fixture ciphertexts in both
 * directions and in place. They round-trip several phrase lists, and pin down how "/" lists
 * compose, how a partial last block is filled, and which arguments are refused.
 */
#include "logic/cipher/crypto_tea.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace parlomat {

namespace {

using Bytes = std::vector<uint8_t>;

const char kPhrase[] = "Zevt83716Lomarq";

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes fixture(const std::string& name) { return bytesOf(fixtureBytes(name)); }

Bytes counting(int n) {
  Bytes b(n);
  // Byte i is i*7+3 modulo 256; for example byte 40 is 283 - 256 = 27. Neighbouring bytes differ
  // by 7 and neighbouring blocks by 56, so no two blocks are equal.
  for (int i = 0; i < n; ++i) b[i] = uint8_t(i * 7 + 3);
  return b;
}

Bytes encrypted(const Bytes& plain, const char* list) {
  Bytes out(plain.size());
  // EXPECT rather than ASSERT lets the helper return a value; a refused call records a failure,
  // and its output is still returned and compared.
  EXPECT_TRUE(EncryptData(plain.data(), out.data(), int(plain.size()), list)) << list;
  return out;
}

Bytes decrypted(const Bytes& cipher, const char* list) {
  Bytes out(cipher.size());
  EXPECT_TRUE(DecryptData(cipher.data(), out.data(), int(cipher.size()), list)) << list;
  return out;
}

Bytes keyOf(const std::string& phrase, int* count = nullptr) {
  // Prefilled with 0xAA, so any key byte the call did not write would show in the comparison. The
  // phrase's full size goes in as pLen so that embedded zero bytes are read.
  Bytes key(16, 0xAA);
  int accepted = GetKeyFromPhrase(key.data(), phrase.c_str(), int(phrase.size()));
  if (count != nullptr) *count = accepted;
  return key;
}

// An empty fixture that only groups the buffer tests.
class CryptoTea : public ::testing::Test {};

// --- keys.tsv: phrase as a Python bytes literal, key bytes in hex, count ---

std::string unescapePythonBytes(const std::string& literal, bool* ok) {
  *ok = literal.size() >= 3 && literal[0] == 'b' && (literal[1] == '\'' || literal[1] == '"') &&
        literal.back() == literal[1];
  std::string out;
  if (!*ok) return out;
  // Stops before the closing quote.
  for (size_t i = 2; i + 1 < literal.size(); ++i) {
    char c = literal[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    char e = literal[++i];
    switch (e) {
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      // \x takes the next two characters as hex and skips past them; for example \x09 gives a tab.
      case 'x': out += char(std::stoi(literal.substr(i + 1, 2), nullptr, 16)); i += 2; break;
      default: out += e; break;  // \\, \', \"
    }
  }
  return out;
}

Bytes fromHex(const std::string& hex) {
  Bytes out;
  // Reads pairs of hex digits; an odd trailing digit is dropped.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

struct KeyRow {
  std::string phrase;
  Bytes key;
  int count;
};

std::vector<KeyRow> keyTable() {
  std::vector<KeyRow> rows;
  std::istringstream lines(fixtureBytes("keys.tsv"));
  std::string line;
  while (std::getline(lines, line)) {
    // Blank lines and lines beginning with '#' are skipped.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string literal, hex, count;
    // Columns are tab-separated: literal, key in hex, accepted-character count. atoi turns a
    // missing count into 0.
    std::getline(fields, literal, '\t');
    std::getline(fields, hex, '\t');
    std::getline(fields, count, '\t');
    bool ok = false;
    KeyRow row{unescapePythonBytes(literal, &ok), fromHex(hex), std::atoi(count.c_str())};
    // A row that cannot be read is still kept, so the comparisons below fail on it too.
    EXPECT_TRUE(ok && row.key.size() == 16) << "unreadable row: " << line;
    rows.push_back(row);
  }
  return rows;
}

// Known answers from the project's fixture file tests/fixtures/keys.tsv.
TEST(GetKeyFromPhrase, MatchesEveryRowOfTheKeyTable) {
  std::vector<KeyRow> rows = keyTable();
  // An empty table would let the loop pass without checking anything.
  ASSERT_FALSE(rows.empty());
  for (const KeyRow& row : rows) {
    SCOPED_TRACE("phrase \"" + row.phrase + "\"");
    int count = -1;
    EXPECT_EQ(keyOf(row.phrase, &count), row.key);
    EXPECT_EQ(count, row.count);
    // pLen 0 reads up to the terminating zero.
    Bytes whole(16, 0xAA);
    EXPECT_EQ(GetKeyFromPhrase(whole.data(), row.phrase.c_str(), 0), row.count);
    EXPECT_EQ(whole, row.key);
  }
}

TEST(GetKeyFromPhrase, CaseRunsOfWhiteSpaceAndOutsideCharactersDoNotMatter) {
  const Bytes base = keyOf("Mare Imbrium 2");
  // Each variant differs from the base only in case, in the length of white-space runs, or in
  // characters outside " _0-9a-z", which includes bytes above 0x7F.
  for (const char* same : {"mare imbrium 2", "MARE\t\tIMBRIUM \n 2", "Ma-re Im'bri.um 2",
                           "Mare Imbr\xEDium 2", "M\xC9" "are Imbrium 2"}) {
    EXPECT_EQ(keyOf(same), base) << same;
  }
  // An outside character inside a run of white space splits it in two.
  EXPECT_NE(keyOf("Mare , Imbrium 2"), base);
  // The comma is dropped, but the spaces on either side of it stay as two characters. That fills
  // bytes 0 to 3 with 12, 0, 0, 13, which shows space as 0, 'a' as 12 and 'b' as 13.
  EXPECT_EQ(keyOf("a , b"), (Bytes{12, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Bytes above 0x7F are not white space, even 0xA0.
  EXPECT_EQ(keyOf("a\xA0" "b"), keyOf("ab"));
}

TEST(GetKeyFromPhrase, SeventeenthCharacterStirsByteZero) {
  int count = 0;
  // Sixteen 'a's fill every key byte with 12; the seventeenth character wraps round to byte 0 and
  // is combined with what is already there.
  Bytes key = keyOf(std::string(16, 'a') + "b", &count);
  EXPECT_EQ(count, 17);
  // ((12 >> 1) ^ (12 << 1)) ^ 13 for 'a' = 12 stirred by 'b' = 13.
  EXPECT_EQ(key[0], 19);
  for (int i = 1; i < 16; ++i) EXPECT_EQ(key[i], 12) << i;
}

TEST(GetKeyFromPhrase, UsesOnlyTheFirstPLenCharacters) {
  uint8_t key[16];
  // pLen 1 stops before the '/', so only "q" goes into the key.
  EXPECT_EQ(GetKeyFromPhrase(key, "q/r", 1), 1);
  EXPECT_EQ(Bytes(key, key + 16), keyOf("q"));
  // A zero inside the counted characters is not in the alphabet.
  EXPECT_EQ(GetKeyFromPhrase(key, "q\0r", 3), 2);
  EXPECT_EQ(Bytes(key, key + 16), keyOf("qr"));
}

TEST(GetKeyFromPhrase, NoUsableCharacterGivesZeroAndAZeroKey) {
  uint8_t key[16];
  memset(key, 0xAA, sizeof key);
  // Both the empty and the null phrase overwrite the 0xAA fill with zeros, so the key is written,
  // not left as it was.
  EXPECT_EQ(GetKeyFromPhrase(key, "", 0), 0);
  EXPECT_EQ(Bytes(key, key + 16), Bytes(16, 0));
  memset(key, 0xAA, sizeof key);
  EXPECT_EQ(GetKeyFromPhrase(key, nullptr, 5), 0);
  EXPECT_EQ(Bytes(key, key + 16), Bytes(16, 0));
  // With a null key there is nothing to inspect, so only the return value is checked.
  EXPECT_EQ(GetKeyFromPhrase(nullptr, "abc", 0), 0);
}

TEST(CharacterClasses, WhiteSpaceAndLowerCaseBounds) {
  EXPECT_FALSE(IsWhiteSpace(0));
  EXPECT_TRUE(IsWhiteSpace(1));
  EXPECT_TRUE(IsWhiteSpace(32));
  EXPECT_FALSE(IsWhiteSpace(33));
  // 0xFFFFFFA0 is what a signed char holding 0xA0 becomes when it is widened to unsigned int; it
  // must not fall into 1 to 32.
  EXPECT_FALSE(IsWhiteSpace(0xFFFFFFA0u));
  EXPECT_EQ(ToLowerCase('A'), unsigned('a'));
  EXPECT_EQ(ToLowerCase('Z'), unsigned('z'));
  EXPECT_EQ(ToLowerCase('@'), unsigned('@'));
  EXPECT_EQ(ToLowerCase('['), unsigned('['));
  // Only 'A' to 'Z' are lowered; 0xC9 and the characters just outside the range pass through
  // unchanged.
  EXPECT_EQ(ToLowerCase(0xC9), 0xC9u);
}

// --- the block cipher ---

TEST(Chunk, BlockNumberGoesIntoTheFirstWord) {
  const Bytes key = keyOf(kPhrase);
  const uint8_t plain[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t block0[8], block1[8];
  // The same plaintext at block numbers 0 and 1 must encipher differently.
  EncipherChunk_TEA(plain, block0, key.data(), 0);
  EncipherChunk_TEA(plain, block1, key.data(), 1);
  EXPECT_NE(Bytes(block0, block0 + 8), Bytes(block1, block1 + 8));

  // Deciphering at another position leaves the first word off by the XOR of
  // the two block numbers, little-endian.
  uint8_t moved[8];
  // The rounds undo exactly, and then 0x01020304 is XORed in where 0 was; little-endian, byte 0
  // takes 0x04 and byte 3 takes 0x01.
  DecipherChunk_TEA(block0, moved, key.data(), 0x01020304);
  EXPECT_EQ(Bytes(moved, moved + 8), (Bytes{1 ^ 4, 2 ^ 3, 3 ^ 2, 4 ^ 1, 5, 6, 7, 8}));
}

TEST(Chunk, WorksInPlace) {
  const Bytes key = keyOf("in place");
  uint8_t apart[8];
  uint8_t block[8] = {9, 8, 7, 6, 5, 4, 3, 2};
  // The out-of-place result is the reference for the in-place call on the next line.
  EncipherChunk_TEA(block, apart, key.data(), 5);
  EncipherChunk_TEA(block, block, key.data(), 5);
  EXPECT_EQ(Bytes(block, block + 8), Bytes(apart, apart + 8));
  DecipherChunk_TEA(block, block, key.data(), 5);
  EXPECT_EQ(Bytes(block, block + 8), (Bytes{9, 8, 7, 6, 5, 4, 3, 2}));
}

// --- whole buffers; known answers from the project's fixture files ---

TEST_F(CryptoTea, KnownCiphertextsBothWays) {
  struct Case {
    const char* plain;
    const char* cipher;
    const char* list;
    size_t padTo;
  };
  // Each plaintext fixture is zero-padded to padTo, the ciphertext's length, so both directions
  // work on whole blocks.
  const Case cases[] = {
      {"counting64.bin", "counting64.Zevt.enc", kPhrase, 64},
      {"counting64.bin", "counting64.p_q_r.enc", "p/q/r", 64},
      {"tone.wav", "tone.QebA", kPhrase, 4048},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cipher);
    Bytes plain = fixture(c.plain);
    plain.resize(c.padTo, 0);
    const Bytes cipher = fixture(c.cipher);
    ASSERT_EQ(cipher.size(), c.padTo);
    EXPECT_EQ(encrypted(plain, c.list), cipher);
    EXPECT_EQ(decrypted(cipher, c.list), plain);

    // In place: the same buffer is source and destination, deciphered and then enciphered back.
    Bytes inPlace = cipher;
    EXPECT_TRUE(DecryptData(inPlace.data(), inPlace.data(), int(inPlace.size()), c.list));
    EXPECT_EQ(inPlace, plain);
    EXPECT_TRUE(EncryptData(inPlace.data(), inPlace.data(), int(inPlace.size()), c.list));
    EXPECT_EQ(inPlace, cipher);
  }
}

TEST_F(CryptoTea, RoundTripsForLengthsAndLists) {
  // 0 is the empty buffer, 8 and 16 are one and two blocks, and 4048 is the padded recording's
  // length.
  for (int n : {0, 8, 16, 4048}) {
    // Lists of one to four phrases, some with spaces inside a phrase.
    for (const char* list : {kPhrase, "x", "p/q", "p/q/r", "a b/c d/e f/g h"}) {
      SCOPED_TRACE(std::string(list) + " n=" + std::to_string(n));
      const Bytes plain = counting(n);
      Bytes cipher = encrypted(plain, list);
      // An empty ciphertext equals an empty plaintext, so the inequality holds only for n > 0.
      if (n > 0) {
        EXPECT_NE(cipher, plain);
      }
      EXPECT_EQ(decrypted(cipher, list), plain);
    }
  }
}

TEST_F(CryptoTea, MovingABlockChangesItsPlaintext) {
  Bytes plain(16, 0x42);  // two equal blocks
  Bytes cipher = encrypted(plain, kPhrase);
  // Two equal plaintext blocks must not encipher alike, because their block numbers differ.
  EXPECT_NE(Bytes(cipher.begin(), cipher.begin() + 8), Bytes(cipher.begin() + 8, cipher.end()));

  Bytes swapped(cipher.begin() + 8, cipher.end());
  swapped.insert(swapped.end(), cipher.begin(), cipher.begin() + 8);
  // The swapped blocks decipher with each other's block numbers, so each comes out XORed with 0 ^
  // 1.
  Bytes back = decrypted(swapped, kPhrase);
  // Blocks 0 and 1 differ only in bit 0 of the first word.
  Bytes expected = plain;
  expected[0] ^= 1;
  expected[8] ^= 1;
  EXPECT_EQ(back, expected);
}

TEST_F(CryptoTea, PhraseEquivalentsDecipherEachOthersData) {
  const Bytes plain = counting(32);
  // The equivalents keep one white-space run at each gap: tabs and repeated spaces count as one,
  // and ',', ';' and '-' are passed over.
  const Bytes cipher = encrypted(plain, "Zevt 83716 Lomarq");
  for (const char* other : {"zevt\t\t83716   LOMARQ", "Zevt, 83716; Lom-arq"}) {
    EXPECT_EQ(decrypted(cipher, other), plain) << other;
  }
  EXPECT_NE(decrypted(cipher, "Zevt83716Lomarq"), plain) << "the space is a key character";
}

TEST_F(CryptoTea, TrailingSlashIsIgnored) {
  const Bytes plain = counting(24);
  // A trailing '/' leaves an empty last phrase, which these results show is passed over, unlike a
  // list that is only "/".
  EXPECT_EQ(encrypted(plain, "Zevt83716Lomarq/"), encrypted(plain, kPhrase));
  EXPECT_EQ(decrypted(plain, "Zevt83716Lomarq/"), decrypted(plain, kPhrase));
  EXPECT_EQ(encrypted(plain, "p/q/"), encrypted(plain, "p/q"));
}

TEST_F(CryptoTea, ListsComposeSinglePhrases) {
  const Bytes plain = counting(40);
  // p/q/r: encipher with p, then encipher with r, then decipher with q.
  EXPECT_EQ(encrypted(plain, "p/q/r"), decrypted(encrypted(encrypted(plain, "p"), "r"), "q"));
  // Deciphering undoes it in mirror order.
  EXPECT_EQ(decrypted(plain, "p/q/r"), decrypted(decrypted(encrypted(plain, "q"), "r"), "p"));
}

TEST_F(CryptoTea, LeadingSlash) {
  const Bytes plain = counting(32);
  // The whole list "/q" keys like "q", then the rest "q" deciphers it again.
  EXPECT_EQ(encrypted(plain, "/q"), plain);
  // "/p/q": key of the whole list, then the list "p/q" deciphering.
  EXPECT_EQ(encrypted(plain, "/p/q"), decrypted(encrypted(plain, "pq"), "p/q"));
  // Deciphering a list that begins with "/" enciphers with the rest.
  EXPECT_EQ(decrypted(plain, "/q"), encrypted(plain, "q"));
  EXPECT_EQ(decrypted(plain, "/p/q"), encrypted(plain, "p/q"));
  // So such a list is not undone by the same list.
  EXPECT_NE(decrypted(encrypted(plain, "/p/q"), "/p/q"), plain);
}

TEST_F(CryptoTea, PartialLastBlock) {
  const Bytes plain = counting(12);
  Bytes cipher(12, 0xEE);
  // 12 bytes are one whole block and a 4-byte tail.
  ASSERT_TRUE(EncryptData(plain.data(), cipher.data(), 12, kPhrase));
  const Bytes key = keyOf(kPhrase);
  uint8_t block[8];
  EncipherChunk_TEA(plain.data(), block, key.data(), 0);
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 8), Bytes(block, block + 8));
  // The tail comes from an enciphered zero block, not from the source.
  const uint8_t zero[8] = {};
  EncipherChunk_TEA(zero, block, key.data(), 0);
  // The tail is the first 4 bytes of a zero block enciphered with block number 0, the same number
  // the whole block before it used.
  EXPECT_EQ(Bytes(cipher.begin() + 8, cipher.end()), Bytes(block, block + 4));

  Bytes back(12, 0xEE);
  // False because 12 is not a multiple of 8, yet the whole block is still deciphered and the tail
  // comes from a deciphered zero block.
  EXPECT_FALSE(DecryptData(cipher.data(), back.data(), 12, kPhrase));
  EXPECT_EQ(Bytes(back.begin(), back.begin() + 8), Bytes(plain.begin(), plain.begin() + 8));
  DecipherChunk_TEA(zero, block, key.data(), 0);
  EXPECT_EQ(Bytes(back.begin() + 8, back.end()), Bytes(block, block + 4));
}

TEST_F(CryptoTea, RefusesBadArgumentsQuietly) {
  Bytes buffer = counting(16);
  const Bytes untouched = buffer;
  // Null, empty, no key character, a lone '/', and a keyless phrase on either side of '/': each is
  // refused in both directions.
  for (const char* list : {static_cast<const char*>(nullptr), "", "!!!", "/", "p/!!!", "!!!/p"}) {
    SCOPED_TRACE(list == nullptr ? "null" : list);
    Bytes out = buffer;
    EXPECT_FALSE(EncryptData(buffer.data(), out.data(), 16, list));
    EXPECT_FALSE(DecryptData(buffer.data(), out.data(), 16, list));
  }
  // A negative length is refused even with a valid phrase.
  EXPECT_FALSE(EncryptData(buffer.data(), buffer.data(), -8, kPhrase));
  EXPECT_FALSE(DecryptData(buffer.data(), buffer.data(), -8, kPhrase));
  EXPECT_FALSE(EncryptData(nullptr, buffer.data(), 16, kPhrase));
  EXPECT_FALSE(DecryptData(buffer.data(), nullptr, 16, kPhrase));
  // No refused call wrote to the buffer, including the in-place calls with n = -8.
  EXPECT_EQ(buffer, untouched);
  // With n = 0, null buffers are accepted.
  EXPECT_TRUE(EncryptData(nullptr, nullptr, 0, kPhrase));
}

TEST_F(CryptoTea, LongPhraseListDoesNotExhaustTheStack) {
  std::string list;
  // A list of 400001 phrases; the test needs both calls to complete and the round trip to give the
  // plaintext back.
  for (int i = 0; i < 400000; ++i) list += "a/";
  list += "b";
  const Bytes plain = counting(8);
  Bytes cipher = encrypted(plain, list.c_str());
  EXPECT_EQ(decrypted(cipher, list.c_str()), plain);
}

}  // namespace

}  // namespace parlomat
