/*
 * Keeps text settings as key and value pairs, one bag per control name, and converts the whole set
 * to and from sectioned text. Lookups go through find_key, a linear search that ignores ASCII
 * case, and new entries go at the end, so the text keeps the order in which they were added.
 * Parsing fills the bags through of and set; writing walks them and quotes only the values that
 * parsing would otherwise change.
 */
#include "runtime/portable/property_store.h"

#include <algorithm>
#include <optional>

#include "runtime/portable/backslash_escapes.h"

namespace runtime {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The value of a quoted text (starting at its opening quote), if it closes and nothing follows.
std::optional<std::string> unquoted(std::string_view text) {
  std::string value;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      if (!trimmed(text.substr(i + 1)).empty()) return std::nullopt;
      return value;
    }
    if (c != '\\') {
      value += c;
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    value += unescaped(text[i]);
  }
  return std::nullopt;
}

// A bare value is trimmed when read, a leading quote would start the quoted form, and a line break
// would end the entry. Quotes and backslashes further in can stay bare, since only quoted values
// are unescaped.
bool needs_quotes(std::string_view value) {
  if (value.empty()) return false;
  if (is_blank(value.front()) || is_blank(value.back()) || value.front() == '"') return true;
  return std::any_of(value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r'; });
}

std::string quoted(std::string_view value) {
  std::string text = "\"";
  for (const char c : value) {
    if (const auto letter = escape_letter(c, '"')) {
      text.append({'\\', *letter});
    } else {
      text += c;
    }
  }
  return text += '"';
}

template <class Pairs>
auto find_key(Pairs& pairs, std::string_view key) {
  return std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return same_key(pair.first, key); });
}

}  // namespace

bool same_key(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return lower(x) == lower(y); });
}

std::string PropertyBag::read(std::string_view key, std::string_view default_value) const {
  const auto found = find_key(entries_, key);
  return std::string(found == entries_.end() ? default_value : std::string_view(found->second));
}

// A value equal to the default is not stored: writing "1" with default "1" removes an earlier "0",
// and later reads give whatever default they pass.
void PropertyBag::write(std::string_view key, std::string_view value, std::string_view default_value) {
  if (value == default_value) {
    const auto found = find_key(entries_, key);
    if (found != entries_.end()) entries_.erase(found);
    return;
  }
  set(key, value);
}

void PropertyBag::set(std::string_view key, std::string_view value) {
  const auto found = find_key(entries_, key);
  if (found != entries_.end()) {
    // The key keeps its first spelling and its place in the order.
    found->second = value;
  } else {
    entries_.emplace_back(key, value);
  }
}

PropertyBag& FormProperties::of(std::string_view control_name) {
  const auto found = find_key(controls_, control_name);
  if (found != controls_.end()) return found->second;
  return controls_.emplace_back(std::string(control_name), PropertyBag{}).second;
}

// Unlike of, a miss adds no control; the empty bag is static so that the returned reference stays
// valid.
const PropertyBag& FormProperties::find(std::string_view control_name) const {
  static const PropertyBag empty;
  const auto found = find_key(controls_, control_name);
  return found == controls_.end() ? empty : found->second;
}

FormProperties parse_form_properties(std::string_view text) {
  FormProperties properties;
  // Asking for the nameless bag first puts it ahead of the named ones, so its entries can be
  // written without a header.
  PropertyBag* bag = &properties.of("");
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // For a last line without a newline, end + 1 would wrap to 0 and the loop would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // A header without its closing bracket is ignored, so the lines after it still go to the
      // current bag. A repeated name continues its earlier bag.
      if (line.back() == ']') bag = &properties.of(trimmed(line.substr(1, line.size() - 2)));
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (key.empty()) continue;
    if (!value.empty() && value.front() == '"') {
      // A badly quoted value is skipped, leaving any earlier value of the key.
      if (const auto inner = unquoted(value)) bag->set(key, *inner);
    } else {
      bag->set(key, value);
    }
  }
  return properties;
}

std::string form_properties_text(const FormProperties& properties) {
  std::string text;
  for (const auto& [name, bag] : properties.controls()) {
    if (bag.entries().empty()) continue;
    if (!name.empty() || !text.empty()) text.append("[").append(name).append("]\n");
    for (const auto& [key, value] : bag.entries()) {
      text.append(key).append(" = ").append(needs_quotes(value) ? quoted(value) : value).append("\n");
    }
  }
  return text;
}

}  // namespace runtime
