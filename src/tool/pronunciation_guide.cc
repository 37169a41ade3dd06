/*
 * Writes the pronunciation guide as one HTML page and chooses which names belong in it. guidePage
 * places each entry's row between a fixed head and a fixed tail. Every cell passes through
 * escaped, which first makes the text printable and then escapes HTML's special characters.
 * featureType fills the type column from a name's first word. namesRecordedIn keeps the names
 * whose recording file exists, with each file counted once.
 */
#include "tool/pronunciation_guide.h"

#include <set>

#include "tool/printable_text.h"
#include "tool/recording_names.h"

namespace parlomat {

namespace {

// Pairs a name's first word with the type shown in the page's Type column.
struct TypeWord {
  std::string_view word;
  std::string_view type;
};

// The feature types the program's "Choose from:" menu offers, by their words.
const TypeWord kTypeWords[] = {
    {"Mare", "Sea"},          {"Oceanus", "Sea"},       {"Sinus", "Bay"},        {"Lacus", "Lake"},
    {"Palus", "Marsh"},       {"Mons", "Mountain"},     {"Montes", "Mountain range"},
    {"Promontorium", "Promontory"},                      {"Dorsum", "Wrinkle ridge"},
    {"Dorsa", "Wrinkle ridge"}, {"Vallis", "Valley"},   {"Rupes", "Scarp"},      {"Rima", "Rille"},
    {"Rimae", "Rille"},       {"Catena", "Crater chain"}, {"Planitia", "Plain"},
};

// printableText runs first, so escaping sees only valid, printed UTF-8. The bytes of a multibyte
// character are never one of the four escaped characters, so they pass through unchanged.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : printableText(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Ends inside the open tbody, so rows follow it directly; the print rules hide the search box and
// set the table in two columns.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>How to say the names of the Moon</title>
<style>
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 1.5em; color: #111; }
h1 { font-size: 1.4em; margin: 0 0 .3em; }
p.note { margin: 0 0 1em; font-size: .9em; }
input { font-size: 1em; padding: .3em; width: 20em; max-width: 100%; margin-bottom: 1em; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; padding: .25em .6em .25em 0; border-bottom: 1px solid #ddd; vertical-align: top; }
th.sort { cursor: pointer; }
th.sort::after { content: " \2195"; color: #888; }
td.say { font-weight: bold; }
td.ipa { font-family: "DejaVu Sans", "Noto Sans", sans-serif; }
@page { size: A4; margin: 12mm; }
@media print {
  body { margin: 0; font-size: 7.5pt; }
  .screen { display: none; }
  .columns { column-count: 2; column-gap: 6mm; }
  th.sort::after { content: ""; }
  tr { break-inside: avoid; }
  th, td { padding: .1em .4em .1em 0; }
}
</style>
</head>
<body>
<h1>How to say the names of the Moon</h1>
<p class="note">Each name as English-speaking astronomers say it: a respelling (the stressed syllable in capitals) and the IPA.</p>
<p class="screen"><label>Search: <input id="search" type="search" placeholder="a name, a type, a sound"></label></p>
<div class="columns">
<table id="names">
<thead><tr><th class="sort" tabindex="0" data-column="0">Name</th><th class="sort" tabindex="0" data-column="1">Type</th><th>Say</th><th>IPA</th></tr></thead>
<tbody>
)";

// Closes the table and adds the script. Search hides rows whose text lacks the typed text,
// ignoring case. Clicking a sortable header, or pressing Enter or space on it, sorts by that
// column and then by name; sorting again by the same column reverses the order.
constexpr std::string_view kTail = R"(</tbody>
</table>
</div>
<script>
const body = document.querySelector("#names tbody");
const rows = Array.from(body.rows);
document.getElementById("search").addEventListener("input", event => {
  const wanted = event.target.value.trim().toLowerCase();
  for (const row of rows) row.hidden = wanted !== "" && !row.textContent.toLowerCase().includes(wanted);
});
let sortedBy = 0;
for (const header of document.querySelectorAll("th.sort")) {
  const sort = () => {
    const column = Number(header.dataset.column);
    const order = new Intl.Collator("en", {sensitivity: "base"});
    const key = row => row.cells[column].textContent + "\u0000" + row.cells[0].textContent;
    rows.sort((a, b) => order.compare(key(a), key(b)));
    if (sortedBy === column) rows.reverse();
    sortedBy = sortedBy === column ? -1 : column;
    body.append(...rows);
  };
  header.addEventListener("click", sort);
  header.addEventListener("keydown", event => { if (event.key === "Enter" || event.key === " ") sort(); });
}
</script>
</body>
</html>
)";

}  // namespace

std::string featureType(std::string_view name) {
  // For a one-word name find returns npos and substr keeps the whole name; the match is
  // whole-word, so "Maremma" stays a crater.
  std::string_view first = name.substr(0, name.find(' '));
  for (const TypeWord& entry : kTypeWords) {
    if (first == entry.word) return std::string(entry.type);
  }
  return "Crater";
}

std::string guidePage(const std::vector<GuideEntry>& entries) {
  std::string page(kHead);
  for (const GuideEntry& entry : entries) {
    page += "<tr><td>" + escaped(entry.name) + "</td><td>" + escaped(featureType(entry.name)) +
            "</td><td class=\"say\">" + escaped(entry.respelt) + "</td><td class=\"ipa\">/" +
            escaped(entry.ipa) + "/</td></tr>\n";
  }
  page += kTail;
  return page;
}

std::vector<std::string> namesRecordedIn(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::vector<std::string> recorded;
  std::set<std::string> files;
  for (const std::string& name : names) {
    std::string file = recordingFileName(name);
    std::error_code error;
    // A name with problems is skipped before it can claim its file. insert fails for a file an
    // earlier name already claimed. exists with an error code yields false when the check fails,
    // so that name is left out.
    if (nameProblems(name).empty() && files.insert(file).second && std::filesystem::exists(folder / file, error)) {
      recorded.push_back(name);
    }
  }
  return recorded;
}

}  // namespace parlomat
