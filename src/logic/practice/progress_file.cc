/*
 * Turns progress into text and back. The text has one header line, with the magic words, version,
 * seed in hex and escaped library path, and one line for each answer: its decimal time, drill
 * word, grade word and escaped UTF-8 name. Each line is sealed with a tab and the CRC-32 of the
 * rest, in hex. Names are held in 1252 in memory and stored as UTF-8; parsing converts them back
 * and refuses a character 1252 lacks. parseProgress ignores bytes after the last newline and stops
 * at the first bad line with BadInput and its number; a later version gives NotSupported.
 */
#include "logic/practice/progress_file.h"

#include <array>
#include <unordered_map>

#include "logic/practice/checksums.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

constexpr std::string_view kMagic = "Zeror Parlomat progress";
constexpr char kHex[] = "0123456789abcdef";

// Tab and newline are control bytes, so an escaped field never holds a separator.
bool mustEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '\\'; }

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (mustEscape(c)) {
      // e.g. a tab becomes "\x09" and a backslash "\x5c".
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes `escaped`; false for anything `escaped` would not have written.
bool unescaped(std::string_view field, std::string& out) {
  out.clear();
  for (size_t i = 0; i < field.size(); ++i) {
    auto c = static_cast<unsigned char>(field[i]);
    if (c != '\\') {
      // A raw byte that escaped would have escaped is refused, so each text has only one valid
      // form.
      if (mustEscape(c)) return false;
      out += char(c);
      continue;
    }
    // A backslash needs three more characters: 'x' and two hex digits.
    if (i + 3 >= field.size()) return false;
    if (field[i + 1] != 'x') return false;
    int high = hexDigit(field[i + 2]), low = hexDigit(field[i + 3]);
    if (high < 0 || low < 0) return false;
    auto byte = static_cast<unsigned char>(high << 4 | low);
    // An escape of a plain byte, such as "\x41", is refused for the same reason.
    if (!mustEscape(byte)) return false;
    out += char(byte);
    i += 3;
  }
  return true;
}

// The 1252 byte of each character that a 1252 byte turns into in UTF-8,
// keyed by the character's UTF-8 bytes.
const std::unordered_map<uint32_t, char>& bytesOfCharacters() {
  static const std::unordered_map<uint32_t, char> table = [] {
    std::unordered_map<uint32_t, char> built;
    for (int byte = 0; byte < 256; ++byte) {
      uint32_t key = 0;
      // The key packs the UTF-8 bytes big-endian: bytes b1 b2 give b1 << 8 | b2. If two bytes
      // convert to the same key, emplace keeps the first.
      for (unsigned char c : cp1252ToUtf8(std::string(1, char(byte)))) key = key << 8 | c;
      built.emplace(key, char(byte));
    }
    return built;
  }();
  return table;
}

// UTF-8 of 1252 text back to 1252; false for a character 1252 has not.
bool utf8To1252Exactly(std::string_view utf8, std::string& text) {
  const auto& table = bytesOfCharacters();
  text.clear();
  for (size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {  // ASCII is itself in both
      text += char(lead);
      ++i;
      continue;
    }
    // Only 2- and 3-byte sequences are looked up; 4-byte leads and stray continuation bytes get
    // length 0 and are refused.
    size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length > utf8.size()) return false;
    uint32_t key = 0;
    for (size_t k = 0; k < length; ++k) key = key << 8 | static_cast<unsigned char>(utf8[i + k]);
    auto found = table.find(key);
    // A key missing from the table is a character outside 1252 or malformed UTF-8.
    if (found == table.end()) return false;
    text += found->second;
    i += length;
  }
  return true;
}

std::string hexOf(uint64_t value, int digits) {
  std::string out(size_t(digits), '0');
  // Fills from the lowest digit up and drops anything beyond `digits`, e.g. hexOf(0x1234, 2) is
  // "34".
  for (int i = digits - 1; i >= 0; --i, value >>= 4) out[size_t(i)] = kHex[value & 15];
  return out;
}

// Exactly `digits` lower-case hex digits.
bool parseHex(std::string_view field, size_t digits, uint64_t& value) {
  // Exactly 16 digits always fit in 64 bits, so the shifts cannot overflow.
  if (field.size() != digits) return false;
  value = 0;
  for (char c : field) {
    int digit = hexDigit(c);
    if (digit < 0) return false;
    value = value << 4 | uint64_t(digit);
  }
  return true;
}

// A decimal number as to_string writes it: no sign, no leading zero.
bool parseDecimal(std::string_view field, int64_t limit, int64_t& value) {
  // At most 18 digits keeps value * 10 within int64; "0" alone passes, but "07" does not.
  if (field.empty() || field.size() > 18 || (field.size() > 1 && field[0] == '0')) return false;
  value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= limit;
}

std::string sealed(std::string line) {
  // The CRC covers the line before the tab, the same body that checkedFields checks.
  uint32_t crc = crc32Of(line);
  line += '\t';
  line += hexOf(crc, 8);
  line += '\n';
  return line;
}

// The fields of a line whose checksum is right, the checksum left off.
bool checkedFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  // The last 9 bytes must be a tab followed by 8 hex digits.
  if (line.size() < 9 || line[line.size() - 9] != '\t') return false;
  uint64_t crc = 0;
  if (!parseHex(line.substr(line.size() - 8), 8, crc)) return false;
  std::string_view body = line.substr(0, line.size() - 9);
  if (crc32Of(body) != crc) return false;
  for (size_t start = 0;;) {
    size_t tab = body.find('\t', start);
    // Splits on every tab; adjacent tabs give an empty field, and a body with no tab is a single
    // field.
    fields.push_back(body.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return true;
    start = tab + 1;
  }
}

struct GradeWord {
  Drill drill;
  Grade grade;
  std::string_view word;
};
// Listen has only two grades and Say has four; encodeAnswer and parseAnswer both search this
// table, so the pairs written and read always match.
constexpr GradeWord kGradeWords[] = {
    {Drill::Listen, Grade::Good, "right"}, {Drill::Listen, Grade::Again, "wrong"},
    {Drill::Say, Grade::Again, "again"},   {Drill::Say, Grade::Hard, "hard"},
    {Drill::Say, Grade::Good, "good"},     {Drill::Say, Grade::Easy, "easy"},
};

std::string_view drillWord(Drill drill) { return drill == Drill::Listen ? "listen" : "say"; }

Status damaged(size_t lineNumber, const std::string& what) {
  return Status(Status::BadInput, "line " + std::to_string(lineNumber) + " " + what);
}

Status parseHeader(std::string_view line, ProgressHeader& header) {
  // The version is looked at before the checksum: a later version's first
  // line may be laid out otherwise.
  size_t magicEnd = line.find('\t');
  // substr with npos takes the whole line, so a line that is just the magic words with no tab is
  // refused by the npos test.
  if (line.substr(0, magicEnd) != kMagic || magicEnd == std::string_view::npos)
    return damaged(1, "is not the start of a progress file");
  std::string_view rest = line.substr(magicEnd + 1);
  int64_t version = 0;
  if (!parseDecimal(rest.substr(0, rest.find('\t')), INT32_MAX, version)) return damaged(1, "has no version");
  // A newer version is reported apart from damage, so loadProgress leaves the file as it is
  // instead of setting it aside.
  if (version > kProgressVersion)
    return Status(Status::NotSupported, "it was written by a later version of the program (format " +
                                            std::to_string(version) + ")");
  std::vector<std::string_view> fields;
  if (!checkedFields(line, fields)) return damaged(1, "does not match its checksum");
  // Fields are magic, version, seed in 16 hex digits, and library; an older version than the
  // current one also counts as damage.
  if (fields.size() != 4 || version != kProgressVersion || !parseHex(fields[2], 16, header.seed) ||
      !unescaped(fields[3], header.library) || header.library.empty())
    return damaged(1, "is not the start of a progress file");
  return Status::Ok;
}

Status parseAnswer(std::string_view line, size_t lineNumber, Answer& answer) {
  std::vector<std::string_view> fields;
  if (!checkedFields(line, fields)) return damaged(lineNumber, "does not match its checksum");
  if (fields.size() != 4) return damaged(lineNumber, "is not an answer");
  // The field has no sign, so a time is never negative, and it is capped at kLatestAnswerTime.
  if (!parseDecimal(fields[0], kLatestAnswerTime, answer.time)) return damaged(lineNumber, "has no time");
  const GradeWord* found = nullptr;
  for (const GradeWord& word : kGradeWords)
    if (fields[1] == drillWord(word.drill) && fields[2] == word.word) found = &word;
  if (found == nullptr) return damaged(lineNumber, "has no drill and answer");
  answer.drill = found->drill;
  answer.grade = found->grade;
  std::string utf8;
  // The escape is undone first, then UTF-8 is turned back to 1252; the length is checked on the
  // 1252 bytes.
  if (!unescaped(fields[3], utf8) || !utf8To1252Exactly(utf8, answer.name) || answer.name.empty() ||
      answer.name.size() > kMaxAnswerName)
    return damaged(lineNumber, "has no name");
  return Status::Ok;
}

}  // namespace

std::string encodeProgressHeader(const ProgressHeader& header) {
  return sealed(std::string(kMagic) + '\t' + std::to_string(kProgressVersion) + '\t' + hexOf(header.seed, 16) +
                '\t' + escaped(header.library));
}

Status encodeAnswer(const Answer& answer, std::string& line) {
  const GradeWord* found = nullptr;
  for (const GradeWord& word : kGradeWords)
    if (word.drill == answer.drill && word.grade == answer.grade) found = &word;
  if (found == nullptr) return Status(Status::BadInput, "a Listen answer is right or wrong");
  if (answer.name.empty() || answer.name.size() > kMaxAnswerName)
    return Status(Status::BadInput, "an answer's name is 1 to 255 bytes long");
  if (answer.time < 0 || answer.time > kLatestAnswerTime)
    return Status(Status::BadInput, "an answer's time lies between 1970 and 9999");
  line = sealed(std::to_string(answer.time) + '\t' + std::string(drillWord(answer.drill)) + '\t' +
                std::string(found->word) + '\t' + escaped(cp1252ToUtf8(answer.name)));
  return Status::Ok;
}

Status parseProgress(std::string_view bytes, ParsedProgress& parsed) {
  parsed = ParsedProgress{};
  size_t lastEnd = bytes.rfind('\n');
  // Only answers are ever added: an unfinished first line is damage.
  if (lastEnd == std::string_view::npos) return damaged(1, "is not the start of a progress file");
  // e.g. "H\nA\npar" has 7 bytes and its last newline at 3, so 3 bytes are unfinished.
  parsed.unfinished = bytes.size() - lastEnd - 1;
  std::string_view finished = bytes.substr(0, lastEnd + 1);
  size_t lineNumber = 0;
  for (size_t start = 0; start < finished.size();) {
    size_t end = finished.find('\n', start);
    // finished ends in a newline, so end is never npos here.
    std::string_view line = finished.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (Status status = parseHeader(line, parsed.header); !ok(status)) return status;
      continue;
    }
    Answer answer;
    // The first bad answer stops the parse, and later lines are not read.
    if (Status status = parseAnswer(line, lineNumber, answer); !ok(status)) return status;
    parsed.answers.push_back(std::move(answer));
  }
  return Status::Ok;
}

}  // namespace parlomat
