#pragma once
// The image button's state machine: what each input does to the interaction state, which
// face it paints and whether it raises `Click`. The Win32 control only turns messages into
// inputs and carries out the step this returns.
#include <cstdint>
#include <optional>

namespace controls {

// The six stored pictures, in the order their resources are numbered.
enum class Face : std::uint8_t { Normal, HighLight, Pressed, Disable, Selected, HighLightSelect };

// The values of `CurrentState`, numbered as the stored state is.
enum CommandStateValue : std::uint8_t {
  kNoState,          // before `Initialize`
  kNormal,           // no focus, pointer elsewhere
  kHighLight,        // no focus, pointer over it
  kSelected,         // focus, pointer elsewhere
  kHighLightSelect,  // focus, pointer over it
};

enum class CommandInput : std::uint8_t {
  Initialized,    // `Initialize` ran
  PointerMoved,   // over the control or its caption, any buttons held
  LeftPressed,
  OtherPressed,   // right or middle button
  LeftReleased,
  OtherReleased,
  FocusGained,
  FocusLost,
  PointerLeft,    // the leave timer found another window under the pointer
  Resized,
};

struct CommandState {
  std::uint8_t current_state = kNoState;  // `CurrentState`, a CommandStateValue
  bool button_down = false;        // `ButtonDown`: the left button went down on the control
  bool is_enabled = false;         // `IsEnabled`
  bool highlight_gradient = false; // `HighlightGradient`: the gradient runs from the bottom colour up

  friend bool operator==(const CommandState&, const CommandState&) = default;
};

struct CommandStep {
  CommandState state;
  std::optional<Face> paint;  // the face to paint, if any
  bool click = false;         // raise `Click`

  friend bool operator==(const CommandStep&, const CommandStep&) = default;
};

// `Normal` for an enabled button, `Disable` otherwise (`ApplyEnabledLook`).
Face enabled_look(bool is_enabled);

// The gradient direction `PaintFace` takes from the state: kNormal and kSelected draw it
// white at the top, kHighLight reversed, the others keep the previous direction.
bool gradient_reversed(const CommandState& state);

// One input. While `is_enabled` is false only `Initialized` and `Resized` have any effect.
// The painter, not this table, sets `highlight_gradient` (from gradient_reversed) when it
// paints, since the property procedures paint too.
CommandStep next(CommandState state, CommandInput input);

}  // namespace controls
