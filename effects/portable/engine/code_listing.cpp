/*
 * Collects a parameter's code listing as separate strings, with write_code_entry supplying the
 * text in pieces.
 */
#include <string>
#include <string_view>
#include <vector>

#include "effects/portable/engine/member_catalogue.h"

namespace effects {

std::vector<std::string> code_listing(const MemberParameter& code) {
  std::vector<std::string> entries;
  for (const CodeMeaning& meaning : code.codes) {
    // The reference holds only until the next emplace_back, which comes after this entry is
    // complete.
    std::string& entry = entries.emplace_back();
    auto put = [&entry](std::string_view text) { entry += text; };
    write_code_entry(put, code, meaning);
  }
  return entries;
}

}  // namespace effects
