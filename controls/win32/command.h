#pragma once
// `Command` (type name "Vortelo.Command"): the program's image push button.
//
// Its face is one of six stored pictures, of which only a four-pixel frame is copied over a
// vertical gradient, with the centred caption `LblMsg` (windowless, so the pointer over the
// caption is over the button) on top. The state machine (controls/portable/command_state.h)
// decides what each input does; this class turns messages into its inputs and paints what
// it returns. `TmrMouse` polls the pointer every 100 ms once `Initialize` has run, to turn
// the hover look off after the pointer has left.
//
// The public members are those of the original control: `Initialize`, the event `Click`
// (on_click) and the properties `Visible`, `FontColour`, `Enabled`, `Caption` and `Font`,
// read with no argument and set with one. Reading some of them repaints the face. The
// properties are stored in the container's property store (command_properties.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/portable/command_properties.h"
#include "controls/portable/command_state.h"
#include "runtime/win32/label.h"
#include "runtime/win32/timer.h"
#include "runtime/win32/user_control.h"

namespace controls {

class Command : public runtime::UserControl {
 public:
  // `look` places the button in its container's client area.
  Command(std::string name, runtime::ControlLook look);

  std::string_view type_name() const override { return "Vortelo.Command"; }
  void invoke(std::string_view method) override;
  void let(std::string_view property, const runtime::MemberValue& value) override;

  void Initialize();
  std::function<void()> on_click;  // the event `Click`

  std::uint8_t Visible();
  void Visible(std::uint8_t value);
  COLORREF FontColour();
  void FontColour(COLORREF colour);
  bool Enabled();
  void Enabled(bool enabled);
  std::wstring Caption() const;
  void Caption(std::wstring caption);
  std::shared_ptr<runtime::Font> Font() const;
  void Font(std::shared_ptr<runtime::Font> font);

  const CommandState& state() const { return state_; }
  std::uint8_t first_run() const { return FirstRun; }
  const runtime::Label& caption_label() const { return LblMsg; }

 protected:
  std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void read_properties(const runtime::PropertyBag& bag) override;
  void write_properties(runtime::PropertyBag& bag) override;

 private:
  CommandProperties current_properties() const;
  void take(CommandInput input);
  void on_mouse(runtime::MouseAction action, const runtime::MouseEvent& event);
  void on_tick();

  void PaintFace(Face face);
  void FillGradient();
  void ApplyEnabledLook();
  void RefreshFace();
  void PointerLeft();

  CommandState state_;
  std::uint8_t FirstRun = 0;
  runtime::Label LblMsg;
  runtime::Line LeftLine, TopLine, BottomLine, RightLine;
  runtime::Timer TmrMouse;
};

}  // namespace controls
