// clsASMpic's file dialogs over a real picture box: each dialog's title and filters, what an
// open does to the box, the buffers and the holding form's pointer, what a failed open
// leaves, and the file a save writes. A watcher thread plays the user: it waits for the
// dialog by its exact title, reads it, and types a name and confirms, or cancels.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <thread>
#include <vector>

#include "effects/win32/picture_effects.h"
#include "runtime/win32/form.h"
#include "runtime/win32/screen_pointer.h"
#include "runtime/win32/text.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/message_box_watch.h"
#include "tests/support/win32/pump.h"
#include "tests/support/win32/scoped_file.h"

namespace effects {
namespace {

constexpr wchar_t host_caption[] = L"dialogs host";
constexpr COLORREF box_back_color = RGB(0x24, 0x68, 0xAC);
constexpr int file_type_list = 0x470;  // cmb1: the dialog's list of filters
constexpr int file_name_field = 0x47C;  // cmb13: the file name the user types

std::wstring sample(const wchar_t* name) { return std::wstring(VORTELO_SAMPLES_FOLDER) + L"\\" + name; }

struct Filter {
  std::wstring description, pattern;
  friend bool operator==(const Filter&, const Filter&) = default;
  friend void PrintTo(const Filter& filter, std::ostream* out) {
    *out << "\"" << runtime::to_utf8(filter.description) << "\" / \"" << runtime::to_utf8(filter.pattern) << "\"";
  }
};

using Dialogs = std::vector<std::pair<HWND, std::wstring>>;

BOOL CALLBACK add_if_dialog(HWND window, LPARAM dialogs) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t kind[16]{};
  GetClassNameW(window, kind, 16);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::wstring_view(kind) == L"#32770") {
    std::wstring title(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(std::size_t(GetWindowTextW(window, title.data(), int(title.size()))));
    reinterpret_cast<Dialogs*>(dialogs)->emplace_back(window, std::move(title));
  }
  return TRUE;
}

// The visible dialogs (class #32770) of this program, with their titles.
Dialogs open_dialogs() {
  Dialogs dialogs;
  EnumWindows(add_if_dialog, reinterpret_cast<LPARAM>(&dialogs));
  return dialogs;
}

// Waits for a file dialog titled exactly `title`, records its filters, then types `name`
// and confirms, or cancels when `name` is empty. A dialog with another title is not it:
// after a few seconds every open dialog is cancelled, so the call under test returns, and
// report() names the title waited for and the dialogs seen instead.
class FileDialogUser {
 public:
  static constexpr DWORD patience_ms = 5000;

  FileDialogUser(std::wstring title, std::wstring name)
      : title_(std::move(title)), name_(std::move(name)), thread_([this] { answer(); }) {}
  ~FileDialogUser() { finish(); }
  FileDialogUser(const FileDialogUser&) = delete;
  FileDialogUser& operator=(const FileDialogUser&) = delete;

  bool seen() { return finish(), seen_; }
  const std::vector<Filter>& filters() { return finish(), filters_; }
  std::string report() {
    finish();
    std::string text = "a dialog titled \"" + runtime::to_utf8(title_) + "\" within " +
                       std::to_string(patience_ms / 1000) + " s; open dialogs seen:";
    if (others_.empty()) text += " none";
    for (const std::wstring& other : others_) text += " \"" + runtime::to_utf8(other) + "\"";
    return text;
  }

 private:
  void finish() {
    if (thread_.joinable()) thread_.join();
  }

  void answer() {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < patience_ms) {
      for (const auto& [dialog, title] : open_dialogs()) {
        if (title == title_) return use(dialog);
        if (std::find(others_.begin(), others_.end(), title) == others_.end()) others_.push_back(title);
      }
      Sleep(10);
    }
    for (const auto& [dialog, title] : open_dialogs()) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  }

  // Wine keeps each filter's pattern as the data of its entry in the list.
  void use(HWND dialog) {
    seen_ = true;
    const HWND list = GetDlgItem(dialog, file_type_list);
    const int count = int(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int k = 0; k < count; ++k) {
      std::wstring description(std::size_t(SendMessageW(list, CB_GETLBTEXTLEN, k, 0)) + 1, L'\0');
      description.resize(std::size_t(SendMessageW(list, CB_GETLBTEXT, k, reinterpret_cast<LPARAM>(description.data()))));
      const LRESULT data = SendMessageW(list, CB_GETITEMDATA, k, 0);
      const auto* pattern = data == CB_ERR ? nullptr : reinterpret_cast<const wchar_t*>(data);
      filters_.push_back({std::move(description), pattern ? pattern : L""});
    }
    if (!name_.empty()) SetDlgItemTextW(dialog, file_name_field, name_.c_str());
    PostMessageW(dialog, WM_COMMAND, name_.empty() ? IDCANCEL : IDOK, 0);
  }

  std::wstring title_;
  std::wstring name_;
  bool seen_ = false;
  std::vector<Filter> filters_;
  std::vector<std::wstring> others_;  // titles of the dialogs that were not the one waited for
  std::thread thread_;
};

class HostForm : public runtime::Form {
 public:
  HostForm() : Form(test_support::host_look(host_caption, 120, 80)) {}
  runtime::PictureBox box{{runtime::pixels(0, 0, 100, 60), box_back_color}};

  // The pointers in force at each repaint of the form.
  struct Paint {
    HCURSOR form_pointer;
    runtime::MousePointer screen_pointer;
  };
  std::vector<Paint> paints;

 protected:
  void on_load() override { box.create_in(*this); }
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_PAINT) paints.push_back({pointer(), runtime::screen_mouse_pointer()});
    return Form::handle(message, wparam, lparam);
  }
};

class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 100; ++x) SetPixelV(form.box.surface().dc(), x, y, RGB(x * 2, y * 4, 0x55));
    }
    pic.PictureBox(form.box);
    ASSERT_TRUE(pic.engine().bound());
  }
  void TearDown() override {
    form.unload();
    test_support::take_quit_message();
  }

  std::vector<std::uint8_t> buffers() const {
    const auto& store = pic.engine().store();
    const std::uint8_t* first = store.buffer(BufferIndex::InitialBuffer).data();
    return {first, first + 3 * store.buffer_bytes()};
  }

  HostForm form;
  clsASMpic pic;
};

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST_F(FileDialogsTest, TitlesAndFilters) {
  const std::vector<Filter> open_filters = {
      {L"Pictures (*.bmp *.gif *.jpg *.wmf *.ico *.cur)", L"*.bmp;*.gif;*.jpg;*.wmf;*.ico;*.cur"},
      {L"All Files (*.*)", L"*.*"}};
  const std::vector<Filter> save_filters = {{L"Pictures (*.bmp)", L"*.bmp"}};
  const struct {
    const wchar_t* caption;
    bool save;
    const wchar_t* title;
    const std::vector<Filter>& filters;
  } cases[] = {
      {L"", false, L"Load a Picture file", open_filters},
      {L"Pick a picture", false, L"Pick a picture", open_filters},
      {L"", true, L"Save Picture file", save_filters},
      {L"Keep it", true, L"Keep it", save_filters},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(narrow(c.title));
    const std::vector<std::uint8_t> before = buffers();
    FileDialogUser user(c.title, L"");
    if (c.save) {
      pic.dialogShowSave(c.caption);
    } else {
      pic.dialogShowOpen(c.caption);
    }
    ASSERT_TRUE(user.seen()) << user.report();
    EXPECT_EQ(user.filters(), c.filters) << "each filter's description and pattern";
    EXPECT_TRUE(buffers() == before) << "a cancelled dialog changes nothing";
  }
}

TEST_F(FileDialogsTest, OpenBindsTheBoxAgainWithThePictureInItsCorner) {
  FileDialogUser user(L"Load a Picture file", sample(L"sample.bmp"));
  pic.dialogShowOpen();
  ASSERT_TRUE(user.seen()) << user.report();
  ASSERT_TRUE(pic.engine().bound());
  EXPECT_EQ(pic.engine().PixelWidth(), 100) << "the class does not resize the box";
  EXPECT_TRUE(IsWindowVisible(form.box.hwnd()));
  EXPECT_EQ(form.box.picture(), nullptr) << "drawing the buffer clears the background picture";
  // sample.bmp: red 20 + 4x, green 30 + 6y, blue 60 on its left half; back colour beyond it.
  const struct {
    int x, y;
    COLORREF colour;
  } spots[] = {{0, 0, RGB(20, 30, 60)}, {10, 20, RGB(60, 150, 60)}, {47, 31, RGB(208, 216, 200)},
               {48, 0, box_back_color}, {0, 32, box_back_color}, {99, 59, box_back_color}};
  for (const auto& [x, y, colour] : spots) {
    EXPECT_EQ(GetPixel(form.box.surface().dc(), x, y), colour) << "at " << x << "," << y;
  }
  const auto& store = pic.engine().store();
  EXPECT_TRUE(std::equal(store.buffer(BufferIndex::InitialBuffer).begin(), store.buffer(BufferIndex::InitialBuffer).end(),
                         store.buffer(BufferIndex::UndoBuffer).begin()))
      << "all three buffers hold the new picture";
}

TEST_F(FileDialogsTest, AFailedOpenShowsTheMessageAndKeepsTheBuffers) {
  for (const wchar_t* name : {L"not_a_picture.bmp", L"truncated.bmp", L"empty.bmp", L"vanished.bmp"}) {
    SCOPED_TRACE(narrow(name));
    const std::vector<std::uint8_t> before = buffers();
    FileDialogUser user(L"Load a Picture file", sample(name));
    test_support::MessageBoxWatch message(host_caption);
    pic.dialogShowOpen();
    ASSERT_TRUE(message.seen()) << "no message titled with the form's caption";
    EXPECT_EQ(message.text(), L"Error loading picture file");
    EXPECT_TRUE(buffers() == before);
    EXPECT_TRUE(IsWindowVisible(form.box.hwnd()));
  }
}

// The name on disk is compared as it is spelt: Wine finds files whatever their case.
TEST_F(FileDialogsTest, SaveWritesABitmapFileUnderTheClasssName) {
  wchar_t temporary[MAX_PATH];
  GetTempPathW(MAX_PATH, temporary);
  const struct {
    const wchar_t *typed, *written;
  } cases[] = {
      {L"dialogs-test-photo", L"dialogs-test-photo.bmp"},
      {L"dialogs-test-photo.BMP", L"dialogs-test-photo.BMP"},
      {L"dialogs-test-photo.jpg", L"dialogs-test-photo.jpg.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(narrow(c.typed));
    const test_support::ScopedFile written(std::wstring(temporary) + c.written);
    FileDialogUser user(L"Save Picture file", std::wstring(temporary) + c.typed);
    pic.dialogShowSave();
    ASSERT_TRUE(user.seen()) << user.report();
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(written.path().c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << "no file " << narrow(written.path());
    FindClose(search);
    EXPECT_EQ(narrow(found.cFileName), narrow(c.written));
    const std::string bytes = written.read();
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
  }
}

// The hourglass is the holding form's own pointer while the new picture is bound and the
// form repainted; then the form has the pointer it had before. The screen-wide pointer
// is never touched.
TEST_F(FileDialogsTest, OpenShowsTheHourglassOnTheHoldingFormAndThenItsOwnPointer) {
  const HCURSOR own = LoadCursorW(nullptr, IDC_CROSS);
  form.set_pointer(own);
  FileDialogUser user(L"Load a Picture file", sample(L"sample.bmp"));
  pic.dialogShowOpen();
  ASSERT_TRUE(user.seen()) << user.report();
  ASSERT_FALSE(form.paints.empty());
  const HostForm::Paint& last = form.paints.back();
  EXPECT_EQ(last.form_pointer, LoadCursorW(nullptr, IDC_WAIT)) << "the repaint after binding shows the hourglass";
  for (const HostForm::Paint& paint : form.paints) EXPECT_EQ(paint.screen_pointer, runtime::MousePointer::Default);
  EXPECT_EQ(form.pointer(), own) << "the form's own pointer again";
  EXPECT_EQ(runtime::screen_mouse_pointer(), runtime::MousePointer::Default);
}

TEST_F(FileDialogsTest, AFailedSaveShowsTheMessage) {
  FileDialogUser user(L"Save Picture file", L"Z:\\proc\\photo");
  test_support::MessageBoxWatch message(host_caption);
  pic.dialogShowSave();
  ASSERT_TRUE(message.seen());
  EXPECT_EQ(message.text(), L"Error saving picture file");
}

}  // namespace
}  // namespace effects
