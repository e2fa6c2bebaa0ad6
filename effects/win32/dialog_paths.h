#pragma once
// The file names the picture file dialogs hand over, read from the text the dialog left in
// its file buffer: the name it wrote, ended by a character 0, then the rest of the blanks
// the buffer was filled with.
#include <string>
#include <string_view>

namespace effects {

// The name to load: the text before the first character 0, without surrounding blanks.
std::wstring opened_path(std::wstring_view dialog_text);

// The name to save under: every character 0 removed, without surrounding blanks, and
// ".bmp" added unless the name already ends so, in any case ("photo" gives "photo.bmp",
// "photo.BMP" stays, "photo.jpg" gives "photo.jpg.bmp").
std::wstring saved_path(std::wstring_view dialog_text);

}  // namespace effects
