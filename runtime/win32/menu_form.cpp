#include "runtime/win32/menu_form.h"

namespace runtime {
namespace {

// The window destroys its menu bar, and the bar its drop-down menus, with it.
HMENU build_menu_bar(const std::vector<MenuTitle>& menus) {
  const HMENU bar = CreateMenu();
  if (!bar) return nullptr;
  for (const MenuTitle& title : menus) {
    const HMENU drop_down = CreatePopupMenu();
    if (!drop_down) continue;
    for (const MenuCommand& command : title.commands) {
      if (command.id == 0) {
        AppendMenuW(drop_down, MF_SEPARATOR, 0, nullptr);
      } else {
        AppendMenuW(drop_down, MF_STRING, UINT_PTR(command.id), command.caption.c_str());
      }
    }
    if (!AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(drop_down), title.caption.c_str())) {
      DestroyMenu(drop_down);
    }
  }
  return bar;
}

}  // namespace

std::optional<LRESULT> MenuForm::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      if (const HMENU bar = build_menu_bar(menus_); bar && !SetMenu(hwnd(), bar)) DestroyMenu(bar);
      break;
    case WM_COMMAND:
      // Menu commands (and accelerators) only: controls' notifications carry their window.
      if (lparam == 0 && HIWORD(wparam) <= 1 && LOWORD(wparam) != 0) {
        on_menu(LOWORD(wparam));
        return 0;
      }
      break;
    default:
      break;
  }
  return Form::handle(message, wparam, lparam);
}

}  // namespace runtime
