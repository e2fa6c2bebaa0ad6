// clsASMpic's file dialogs over a real picture box: each dialog's title and filters, what an
// open does to the box and the buffers, what a failed open leaves, and the file a save
// writes. A watcher thread plays the user: it waits for the dialog by its title, reads it,
// and types a name and confirms, or cancels.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "effects/win32/cls_asm_pic.h"
#include "runtime/win32/form.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/message_box_watch.h"
#include "tests/support/win32/pump.h"
#include "tests/support/win32/scoped_file.h"

namespace effects {
namespace {

// Drives the open and save dialogs, which hold the calling thread until they close, from a second
// thread. A test starts a FileDialogUser before it calls dialogShowOpen or dialogShowSave and asks
// for its findings only afterwards, because asking joins the thread. The fixture paints a known
// pattern into the box and binds pic to it, and buffers() takes copies that can be compared before
// and after a dialog. Where a message box follows the dialog, its watch is started before the call
// too.
constexpr wchar_t host_caption[] = L"dialogs host";
constexpr COLORREF box_back_color = RGB(0x24, 0x68, 0xAC);
constexpr int file_type_list = 0x470;  // cmb1: the dialog's list of filters
constexpr int file_name_field = 0x47C;  // cmb13: the file name the user types

std::wstring sample(const wchar_t* name) { return std::wstring(VORTELO_SAMPLES_FOLDER) + L"\\" + name; }

// Waits for a file dialog titled `title`, records its filters' descriptions, then types
// `name` and confirms, or cancels when `name` is empty.
class FileDialogUser {
 public:
  FileDialogUser(std::wstring title, std::wstring name)
      : title_(std::move(title)), name_(std::move(name)), thread_([this] { answer(); }) {}
  // Destroying a std::thread that is still joinable ends the program, so the join must also happen
  // when a test leaves early on a failed ASSERT.
  ~FileDialogUser() { finish(); }
  FileDialogUser(const FileDialogUser&) = delete;
  FileDialogUser& operator=(const FileDialogUser&) = delete;

  // Joins first, so the result is read after the thread's last write. Called before the dialog is
  // opened, it would block the very thread that has to open it until the tries ran out.
  bool seen() { return finish(), seen_; }
  const std::vector<std::wstring>& filters() { return finish(), filters_; }

 private:
  void finish() {
    if (thread_.joinable()) thread_.join();
  }

  // Looks up to 1000 times with 10 ms between tries, so it gives up after roughly ten seconds and
  // leaves seen_ false.
  void answer() {
    for (int tries = 0; tries < 1000; ++tries) {
      // #32770 is the system's window class for dialogs and is shared by message boxes, so the
      // title is what picks out the right window.
      const HWND dialog = FindWindowW(L"#32770", title_.c_str());
      if (dialog && IsWindowVisible(dialog)) {
        seen_ = true;
        const HWND list = GetDlgItem(dialog, file_type_list);
        const int count = int(SendMessageW(list, CB_GETCOUNT, 0, 0));
        for (int k = 0; k < count; ++k) {
          // CB_GETLBTEXTLEN does not count the terminating null that CB_GETLBTEXT writes, hence
          // the extra character. The resize then cuts the string to the length copied.
          std::wstring text(std::size_t(SendMessageW(list, CB_GETLBTEXTLEN, k, 0)) + 1, L'\0');
          text.resize(std::size_t(SendMessageW(list, CB_GETLBTEXT, k, reinterpret_cast<LPARAM>(text.data()))));
          filters_.push_back(text);
        }
        if (!name_.empty()) SetDlgItemTextW(dialog, file_name_field, name_.c_str());
        // Posted, not sent, so this thread can finish without waiting for the dialog to act on the
        // command or for a message box that follows it.
        PostMessageW(dialog, WM_COMMAND, name_.empty() ? IDCANCEL : IDOK, 0);
        return;
      }
      Sleep(10);
    }
  }

  std::wstring title_;
  std::wstring name_;
  bool seen_ = false;
  std::vector<std::wstring> filters_;
  // Declared last because members are built in this order: the thread starts answer() at once, and
  // that needs title_, name_, seen_ and filters_ to exist.
  std::thread thread_;
};

class HostForm : public runtime::Form {
 public:
  HostForm() : Form(test_support::host_look(host_caption, 120, 80)) {}
  runtime::PictureBox box{{0, 0, 100, 60, box_back_color}};  // pixels

 protected:
  void on_load() override { box.create_in(*this); }
};

class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    for (int y = 0; y < 60; ++y) {
      // Red tells the column and green the row, so a shifted picture would show. The largest
      // values, 198 and 236 at (99, 59), still fit a byte.
      for (int x = 0; x < 100; ++x) SetPixelV(form.box.surface().dc(), x, y, RGB(x * 2, y * 4, 0x55));
    }
    pic.PictureBox(form.box);
    ASSERT_TRUE(pic.engine().bound());
  }
  void TearDown() override {
    form.unload();
    // The end of the last form leaves a quit message in this thread's queue, which would end the
    // next test's message loop.
    test_support::take_quit_message();
  }

  // Copies three buffers in one run from the start of InitialBuffer, which relies on the store
  // keeping them back to back and equal in size.
  std::vector<std::uint8_t> buffers() const {
    const auto& store = pic.engine().store();
    const std::uint8_t* first = store.buffer(BufferIndex::InitialBuffer).data();
    return {first, first + 3 * store.buffer_bytes()};
  }

  HostForm form;
  clsASMpic pic;
};

// Keeps only the low part of each character, so just ASCII survives. The result is used for
// failure messages alone.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST_F(FileDialogsTest, TitlesAndFilters) {
  const std::vector<std::wstring> open_filters = {L"Pictures (*.bmp *.gif *.jpg *.wmf *.ico *.cur)",
                                                  L"All Files (*.*)"};
  const std::vector<std::wstring> save_filters = {L"Pictures (*.bmp)"};
  // An empty caption brings up the class's own title; other text becomes the title as it stands.
  const struct {
    const wchar_t* caption;
    bool save;
    const wchar_t* title;
    const std::vector<std::wstring>& filters;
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
    ASSERT_TRUE(user.seen()) << "no dialog with that title";
    EXPECT_EQ(user.filters(), c.filters);
    EXPECT_TRUE(buffers() == before) << "a cancelled dialog changes nothing";
  }
}

TEST_F(FileDialogsTest, OpenBindsTheBoxAgainWithThePictureInItsCorner) {
  FileDialogUser user(L"Load a Picture file", sample(L"sample.bmp"));
  pic.dialogShowOpen();
  ASSERT_TRUE(user.seen());
  ASSERT_TRUE(pic.engine().bound());
  EXPECT_EQ(pic.engine().PixelWidth(), 100) << "the class does not resize the box";
  EXPECT_TRUE(IsWindowVisible(form.box.hwnd()));
  EXPECT_EQ(form.box.picture(), nullptr) << "drawing the buffer clears the background picture";
  // sample.bmp: red 20 + 4x, green 30 + 6y, blue 60 on its left half; back colour beyond it.
  const struct {
    // The picture is 48 by 32. Its last pixel (47, 31) gives 20 + 188 = 208 red and 30 + 186 = 216
    // green, with blue 200 in the right half; (48, 0) and (0, 32) are the first points beyond it.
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
    // The message box carries the form's caption and the file dialog its own title, so the two
    // watchers never take each other's window.
    test_support::MessageBoxWatch message(host_caption);
    pic.dialogShowOpen();
    ASSERT_TRUE(message.seen()) << "no message titled with the form's caption";
    EXPECT_EQ(message.text(), L"Error loading picture file");
    EXPECT_TRUE(buffers() == before);
    EXPECT_TRUE(IsWindowVisible(form.box.hwnd()));
  }
}

TEST_F(FileDialogsTest, SaveWritesABitmapFileUnderTheClasssName) {
  wchar_t temporary[MAX_PATH];
  GetTempPathW(MAX_PATH, temporary);
  // The class adds .bmp even to a typed name that already has an extension, so photo.jpg ends up
  // as photo.jpg.bmp.
  const test_support::ScopedFile written(std::wstring(temporary) + L"dialogs-test-photo.jpg.bmp");
  FileDialogUser user(L"Save Picture file", std::wstring(temporary) + L"dialogs-test-photo.jpg");
  pic.dialogShowSave();
  ASSERT_TRUE(user.seen());
  const std::string bytes = written.read();
  // A bitmap file opens with a 14-byte file header and a 40-byte info header, so more than 54
  // bytes means pixel data follows.
  ASSERT_GT(bytes.size(), 54u) << "no file " << narrow(written.path());
  EXPECT_EQ(bytes.substr(0, 2), "BM");
}

TEST_F(FileDialogsTest, AFailedSaveShowsTheMessage) {
  // Wine maps Z: to the Unix root by default, and /proc accepts no new files, so the dialog can be
  // confirmed but the write fails.
  FileDialogUser user(L"Save Picture file", L"Z:\\proc\\photo");
  test_support::MessageBoxWatch message(host_caption);
  pic.dialogShowSave();
  ASSERT_TRUE(message.seen());
  EXPECT_EQ(message.text(), L"Error saving picture file");
}

}  // namespace
}  // namespace effects
