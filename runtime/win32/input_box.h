#pragma once
// A modal prompt for one line of text, owned by the active window: the prompt, an edit
// field holding `default_text` (selected, so typing replaces it), OK and Cancel.
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// The text in the field when OK (or Enter) ends the prompt; nothing when it is cancelled.
std::optional<std::wstring> input_box(std::wstring_view prompt, std::wstring_view title,
                                      std::wstring_view default_text);

}  // namespace runtime
