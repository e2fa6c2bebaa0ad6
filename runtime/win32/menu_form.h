#pragma once
// A form with a menu bar, built from a table, and one event of its own: a menu command
// was chosen.
//
// Each command carries a number of the form's choosing (not 0), which on_menu receives;
// a command numbered 0 is a separator line. Captions may mark their access key with "&".
#include <string>
#include <vector>

#include "runtime/win32/form.h"

namespace runtime {

struct MenuCommand {
  std::wstring caption;
  int id = 0;
};

struct MenuTitle {
  std::wstring caption;
  std::vector<MenuCommand> commands;
};

class MenuForm : public Form {
 public:
  MenuForm(FormLook look, std::vector<MenuTitle> menus) : Form(std::move(look)), menus_(std::move(menus)) {}

 protected:
  virtual void on_menu(int) {}
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  std::vector<MenuTitle> menus_;
};

}  // namespace runtime
