// colour_probe INSTANCES
// Two clsASMpic instances, "a" and "b", each bound to a picture box of one form; calls
// dialogChoseColor on them in the order INSTANCES names ("aab": a, a again, then b) and
// prints one line "CALL INSTANCE RESULT" after each call returns, so a test can drive each
// colour dialog and see what the call gave. The letter "u" calls an instance that was
// never bound.
#include <windows.h>

#include <cstdio>
#include <string_view>

#include "effects/win32/picture_effects.h"
#include "runtime/win32/form.h"

namespace {

class ProbeForm : public runtime::Form {
 public:
  ProbeForm() : Form(look()) {}
  runtime::PictureBox box_a{{runtime::pixels(0, 0, 60, 60), RGB(0x10, 0x20, 0x30)}};
  runtime::PictureBox box_b{{runtime::pixels(60, 0, 60, 60), RGB(0x30, 0x20, 0x10)}};

 protected:
  void on_load() override {
    box_a.create_in(*this);
    box_b.create_in(*this);
  }

 private:
  static runtime::FormLook look() {
    runtime::FormLook look;
    look.caption = L"colour_probe";
    look.place = runtime::twips(700 * 15, 700 * 15, 140 * 15, 100 * 15);
    return look;
  }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  ProbeForm form;
  form.show();
  effects::clsASMpic a, b, unbound;
  a.PictureBox(form.box_a);
  b.PictureBox(form.box_b);
  int call = 0;
  for (const wchar_t letter : std::wstring_view(argv[1])) {
    effects::clsASMpic& pic = letter == L'a' ? a : letter == L'b' ? b : unbound;
    const std::int32_t result = pic.dialogChoseColor();
    std::printf("%d %c %ld\n", ++call, char(letter), long(result));
    std::fflush(stdout);
  }
  return 0;
}
