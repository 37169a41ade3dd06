// The lines of the tool's plain-text tables: "first<TAB>second", blank
// lines and lines beginning with '#' passed over, a byte-order mark at the
// start (as some editors write one) dropped.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace parlomat {

// Calls `take` with each table line's two fields, trimmed ("" for a
// missing second field). When `take` sets its last argument, the reading
// stops there: false with `error` "line N: " and that reason.
bool forEachTableLine(std::string_view text, std::string& error,
                      const std::function<void(std::string_view, std::string_view, std::string&)>& take);

}  // namespace parlomat
