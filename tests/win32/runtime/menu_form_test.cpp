// Menu forms and the input box: the menu bar as the table gives it, menu commands reaching
// on_menu and nothing else doing so, on_resize after the surface has its new size, and the
// prompt's answer or its cancel.
#include "runtime/win32/menu_form.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "runtime/win32/input_box.h"
#include "tests/support/win32/host_look.h"
#include "tests/support/win32/pump.h"

namespace runtime {
namespace {

class RecordingMenuForm : public MenuForm {
 public:
  RecordingMenuForm()
      : MenuForm(test_support::host_look(L"menu form", 200, 150),
                 {{L"&File", {{L"&Open", 11}, {L"", 0}, {L"E&xit", 12}}}, {L"&Edit", {{L"&Undo", 21}}}}) {}
  std::vector<int> commands;
  std::vector<std::pair<int, int>> sizes;  // the surface's, at each on_resize

 protected:
  void on_menu(int id) override { commands.push_back(id); }
  void on_resize() override { sizes.emplace_back(surface().width(), surface().height()); }
};

std::wstring item_text(HMENU menu, int position) {
  wchar_t text[64] = {};
  GetMenuStringW(menu, UINT(position), text, 64, MF_BYPOSITION);
  return text;
}

class MenuFormTest : public ::testing::Test {
 protected:
  void TearDown() override {
    form.unload();
    test_support::take_quit_message();
  }
  RecordingMenuForm form;
};

TEST_F(MenuFormTest, TheMenuBarFollowsTheTable) {
  form.show();
  const HMENU bar = GetMenu(form.hwnd());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(item_text(bar, 0), L"&File");
  EXPECT_EQ(item_text(bar, 1), L"&Edit");
  const HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(item_text(file, 0), L"&Open");
  EXPECT_EQ(GetMenuItemID(file, 0), 11u);
  EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(GetMenuItemID(file, 2), 12u);
  EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 1), 0), 21u);
}

TEST_F(MenuFormTest, OnlyMenuCommandsReachOnMenu) {
  form.show();
  SendMessageW(form.hwnd(), WM_COMMAND, MAKEWPARAM(12, 0), 0);               // from the menu
  SendMessageW(form.hwnd(), WM_COMMAND, MAKEWPARAM(21, 1), 0);               // from an accelerator
  SendMessageW(form.hwnd(), WM_COMMAND, MAKEWPARAM(11, BN_CLICKED), LPARAM(form.hwnd()));  // a control's
  EXPECT_EQ(form.commands, (std::vector<int>{12, 21}));
}

TEST_F(MenuFormTest, OnResizeSeesTheNewInnerSize) {
  form.show();
  form.sizes.clear();
  SetWindowPos(form.hwnd(), nullptr, 0, 0, 300, 250, SWP_NOMOVE | SWP_NOZORDER);
  RECT client{};
  GetClientRect(form.hwnd(), &client);
  ASSERT_FALSE(form.sizes.empty());
  EXPECT_EQ(form.sizes.back(), std::make_pair(int(client.right), int(client.bottom)));
  EXPECT_EQ(form.scale_width(), client.right);
}

// Answers the prompt titled `title` from another thread: types `text` and presses OK, or
// presses Cancel when `text` is null.
class PromptAnswer {
 public:
  PromptAnswer(const wchar_t* title, const wchar_t* text) : thread_([=, this] {
    for (int tries = 0; tries < 500; ++tries) {
      // Shown only once its field holds the suggestion.
      if (const HWND prompt = FindWindowW(L"#32770", title); prompt && IsWindowVisible(prompt)) {
        wchar_t shown[64] = {};
        GetDlgItemTextW(prompt, 100, shown, 64);
        suggestion_ = shown;
        if (text) SetDlgItemTextW(prompt, 100, text);
        PostMessageW(prompt, WM_COMMAND, text ? IDOK : IDCANCEL, 0);
        return;
      }
      Sleep(10);
    }
  }) {}
  ~PromptAnswer() { finish(); }
  const std::wstring& suggestion() {
    finish();
    return suggestion_;
  }

 private:
  void finish() {
    if (thread_.joinable()) thread_.join();
  }

  std::wstring suggestion_;
  std::thread thread_;
};

TEST(InputBox, GivesTheTextOnOkAndNothingOnCancel) {
  {
    PromptAnswer answer(L"prompt one", L"-45");
    EXPECT_EQ(input_box(L"Angle:", L"prompt one", L"15"), std::optional<std::wstring>(L"-45"));
    EXPECT_EQ(answer.suggestion(), L"15") << "the field holds the suggestion";
  }
  {
    PromptAnswer answer(L"prompt two", nullptr);
    EXPECT_EQ(input_box(L"Angle:", L"prompt two", L"15"), std::nullopt);
  }
}

}  // namespace
}  // namespace runtime
