#pragma once
// The record of the picture file dialogs: OPENFILENAME in its 76-byte form (the size of
// the structure before Windows 2000 added fields; the 64-bit build has its own size), with
// the owner, the program's instance handle, a filter, a title and two buffers of 255
// characters, each 254 blanks and a character 0. Flags are 0: no initial folder, no
// default extension, no question before an existing file is replaced.
#include <windows.h>
#include <commdlg.h>

#include <string>
#include <string_view>

namespace effects {

class FileDialogRecord {
 public:
  // `filter`: description and pattern pairs, each text ended by a character 0, the list
  // ended by a further one.
  FileDialogRecord(HWND owner, std::wstring_view title, std::wstring_view filter);
  FileDialogRecord(const FileDialogRecord&) = delete;
  FileDialogRecord& operator=(const FileDialogRecord&) = delete;

  OPENFILENAMEW* get() { return &record_; }
  // The whole file buffer as the dialog left it.
  std::wstring_view file_text() const { return file_; }

 private:
  std::wstring title_;
  std::wstring filter_;
  std::wstring file_;
  std::wstring file_title_;
  OPENFILENAMEW record_{};
};

}  // namespace effects
