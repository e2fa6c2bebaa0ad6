#pragma once
// The property store of a form: the stored properties of its user controls, kept as text.
//
// Text format (UTF-8, lines end in LF or CRLF):
//
//     ; a comment, up to the end of the line ('#' works too)
//     [Cmd_Set]                  the entries of the control named Cmd_Set follow
//     caption = 設定             key = value
//     font = "ＭＳ Ｐゴシック";9.75;400;0;0;0;128
//
// - A key is the text before the first '='; blanks around keys and values are dropped.
//   Keys and control names are matched without regard to ASCII letter case.
// - A value that starts with a double quote runs to the closing quote, with \\ \" \n \r \t
//   as escapes; this is how a value keeps blanks at its ends, line breaks or a leading quote.
//   The writer quotes exactly those values.
// - Entries before the first section belong to the form itself (control name "").
// - Lines that fit none of this (no '=', an unclosed quote, text after a closing quote, a
//   section without its ']') are passed over; a later entry under the same key replaces an
//   earlier one. Reading never fails.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

// Compares two keys without regard to ASCII letter case.
bool same_key(std::string_view a, std::string_view b);

// The entries of one control, in the order they were written.
class PropertyBag {
 public:
  // The stored text, or `default_value` when the key is missing.
  std::string read(std::string_view key, std::string_view default_value) const;
  // Stores `value`; a value equal to its default is not kept, so it reads back as the default.
  void write(std::string_view key, std::string_view value, std::string_view default_value);

  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
  void set(std::string_view key, std::string_view value);

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

class FormProperties {
 public:
  // The bag of the named control; an empty one is made for a name not seen yet.
  PropertyBag& of(std::string_view control_name);
  // The bag of the named control, or an empty bag.
  const PropertyBag& find(std::string_view control_name) const;

  const std::vector<std::pair<std::string, PropertyBag>>& controls() const { return controls_; }

 private:
  std::vector<std::pair<std::string, PropertyBag>> controls_;
};

FormProperties parse_form_properties(std::string_view text);
std::string form_properties_text(const FormProperties& properties);

}  // namespace runtime
