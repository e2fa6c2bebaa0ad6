/*
 * Computes the outcome of one input from a copy of the state, without painting or calling anything
 * itself. A disabled button drops most inputs at the top of `next`; the rest change the copied
 * state, may name a face and may ask for a click. The caller has to store the returned state
 * before the next input.
 */
#include "controls/portable/command_state.h"

namespace controls {
namespace {

// These two pass even when disabled: start-up must reach kNormal, and a resize must repaint the
// Disable face.
bool needs_enabled(CommandInput input) {
  return input != CommandInput::Initialized && input != CommandInput::Resized;
}

}  // namespace

Face enabled_look(bool is_enabled) { return is_enabled ? Face::Normal : Face::Disable; }

bool gradient_reversed(const CommandState& state) {
  switch (state.current_state) {
    case kNormal:
    case kSelected:
      return false;
    case kHighLight:
      return true;
    default:
      // kHighLightSelect lands here, so it looks different after kHighLight than after kSelected.
      return state.highlight_gradient;
  }
}

CommandStep next(CommandState state, CommandInput input) {
  CommandStep step{state, std::nullopt, false};
  if (needs_enabled(input) && !state.is_enabled) return step;
  CommandState& s = step.state;
  const auto paint = [&](Face face) { step.paint = face; };

  switch (input) {
    case CommandInput::Initialized:
      s.current_state = kNormal;
      break;
    case CommandInput::PointerMoved:
      if (s.current_state == kNormal) {
        s.current_state = kHighLight;
        paint(Face::HighLight);
      }
      // Cannot follow the branch above, which leaves kHighLight. While the left button is held,
      // the hover face must not replace the one painted for the press.
      if (s.current_state == kSelected && !s.button_down) {
        s.current_state = kHighLightSelect;
        paint(Face::HighLightSelect);
      }
      break;
    case CommandInput::LeftPressed:
      s.button_down = true;
      paint(Face::Pressed);
      break;
    case CommandInput::OtherPressed:
      break;
    case CommandInput::LeftReleased:
    case CommandInput::OtherReleased:
      if (input == CommandInput::LeftReleased) {
        s.button_down = false;
        // State 2 shows `Normal` although the pointer is still there: the hover look comes
        // back only once the pointer has left and entered again.
        if (s.current_state == kHighLight) paint(Face::Normal);
        if (s.current_state == kHighLightSelect) paint(Face::HighLightSelect);
      }
      // Dragging off cancels the click: from kHighLightSelect, PointerLeft gives kSelected, and
      // moving back with the button held keeps it there, so the release does not click. Releasing
      // another button can click too.
      step.click = s.current_state != kSelected && s.is_enabled;
      break;
    case CommandInput::FocusGained:
      if (s.current_state != kHighLight) {
        s.current_state = kSelected;
        paint(Face::Selected);
      } else {
        // Focus arriving under the pointer usually comes from a press, so the face stays Pressed
        // until the release.
        s.current_state = kHighLightSelect;
        paint(Face::Pressed);
      }
      break;
    case CommandInput::FocusLost:
      if (s.current_state != kNormal) {
        s.current_state = kNormal;
        paint(Face::Normal);
      }
      break;
    case CommandInput::PointerLeft:
      if (s.current_state == kHighLight) {
        s.current_state = kNormal;
        paint(Face::Normal);
      } else if (s.current_state == kHighLightSelect) {
        s.current_state = kSelected;
        paint(Face::Selected);
      }
      break;
    case CommandInput::Resized:
      paint(enabled_look(s.is_enabled));
      break;
  }
  return step;
}

}  // namespace controls
