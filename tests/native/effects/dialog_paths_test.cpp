#include "effects/win32/dialog_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace effects {
namespace {

// What a file dialog leaves in a buffer of 254 blanks and a character 0: the name it
// wrote, a character 0, the blanks it did not overwrite, the final character 0.
std::wstring dialog_buffer(const std::wstring& name) {
  std::wstring buffer(254, L' ');
  buffer += L'\0';
  buffer.replace(0, name.size() + 1, name + L'\0');
  return buffer;
}

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(DialogPaths, SavedNamesEndInDotBmpInAnyCase) {
  const struct {
    std::wstring typed, saved;
  } cases[] = {
      {L"C:\\pictures\\photo", L"C:\\pictures\\photo.bmp"},
      {L"C:\\pictures\\photo.BMP", L"C:\\pictures\\photo.BMP"},
      {L"C:\\pictures\\photo.bmp", L"C:\\pictures\\photo.bmp"},
      {L"C:\\pictures\\photo.Bmp", L"C:\\pictures\\photo.Bmp"},
      {L"C:\\pictures\\photo.jpg", L"C:\\pictures\\photo.jpg.bmp"},
      {L"C:\\pictures\\photo.bmp.jpg", L"C:\\pictures\\photo.bmp.jpg.bmp"},
      {L"C:\\pictures\\bmp", L"C:\\pictures\\bmp.bmp"},
      {L"  C:\\my pictures\\photo  ", L"C:\\my pictures\\photo.bmp"},
      {L"C:\\\u5199\u771f", L"C:\\\u5199\u771f.bmp"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(narrow(saved_path(dialog_buffer(c.typed))), narrow(c.saved)) << "typed " << narrow(c.typed);
  }
}

TEST(DialogPaths, SavedNameOfAWholeBufferOfName) {
  // A name that fills the buffer leaves no blanks and only the final character 0.
  const std::wstring name = L"C:\\" + std::wstring(250, L'n') + L".BMP";
  EXPECT_EQ(saved_path(name.substr(0, 254) + L'\0'), name.substr(0, 254) + L".bmp");
}

TEST(DialogPaths, OpenedNameIsWhatComesBeforeTheFirstZero) {
  const struct {
    const char* what;
    std::wstring buffer, opened;
  } cases[] = {
      {"a chosen name", dialog_buffer(L"Z:\\data\\sample.gif"), L"Z:\\data\\sample.gif"},
      {"blanks around the name go", dialog_buffer(L"  Z:\\my data\\sample.gif "), L"Z:\\my data\\sample.gif"},
      {"only the first of two names", std::wstring(L"a.bmp\0b.bmp", 11), L"a.bmp"},
      {"blanks only", std::wstring(254, L' ') + L'\0', L""},
      {"an empty buffer", L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(narrow(opened_path(c.buffer)), narrow(c.opened)) << c.what;
}

}  // namespace
}  // namespace effects
