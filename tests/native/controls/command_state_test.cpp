// The image button's state machine: every input in every state, and the input sequences
// whose outcome is easy to get wrong.
#include "controls/portable/command_state.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace controls {
namespace {

using In = CommandInput;
// No face painted: an empty optional, which face_name turns into "nothing".
constexpr std::optional<Face> kNone;

// Indexes the names by the numeric value of the face, so their order must follow the Face
// enumeration; a face added there needs its name here, or the lookup runs past the array.
// Comparing names instead of optionals makes a failed check readable.
std::string face_name(std::optional<Face> face) {
  static const char* const names[] = {"Normal", "HighLight", "Pressed", "Disable", "Selected", "HighLightSelect"};
  return face ? names[int(*face)] : "nothing";
}

// An enabled button whose gradient is not reversed; the last field is the reversed flag that
// gradient_reversed takes into account.
CommandState enabled_in(std::uint8_t state, bool button_down = false) {
  return CommandState{state, button_down, true, false};
}

// One input in each of the five states, the left button up: the state after it, the face
// painted and whether `Click` is raised.
struct Row {
  In input;
  // The array index is the state before the input, here and in the two arrays below.
  std::array<std::uint8_t, 5> state_after;
  std::array<std::optional<Face>, 5> paints;
  // An empty {} in the table means no click in any state.
  std::array<bool, 5> clicks;
};

// Read a row by column: LeftReleased in state 2 stays in 2, paints Normal and clicks, whereas in
// state 3 it paints nothing and raises no click. FocusGained leads to 3 from every state but 2,
// where it gives 4 and paints Pressed.
const Row kTable[] = {
    {In::Initialized, {1, 1, 1, 1, 1}, {kNone, kNone, kNone, kNone, kNone}, {}},
    {In::PointerMoved, {0, 2, 2, 4, 4}, {kNone, Face::HighLight, kNone, Face::HighLightSelect, kNone}, {}},
    {In::LeftPressed, {0, 1, 2, 3, 4}, {Face::Pressed, Face::Pressed, Face::Pressed, Face::Pressed, Face::Pressed}, {}},
    {In::OtherPressed, {0, 1, 2, 3, 4}, {kNone, kNone, kNone, kNone, kNone}, {}},
    {In::LeftReleased, {0, 1, 2, 3, 4}, {kNone, kNone, Face::Normal, kNone, Face::HighLightSelect},
     {true, true, true, false, true}},
    {In::OtherReleased, {0, 1, 2, 3, 4}, {kNone, kNone, kNone, kNone, kNone}, {true, true, true, false, true}},
    {In::FocusGained, {3, 3, 4, 3, 3}, {Face::Selected, Face::Selected, Face::Pressed, Face::Selected, Face::Selected}, {}},
    {In::FocusLost, {1, 1, 1, 1, 1}, {Face::Normal, kNone, Face::Normal, Face::Normal, Face::Normal}, {}},
    {In::PointerLeft, {0, 1, 1, 3, 3}, {kNone, kNone, Face::Normal, kNone, Face::Selected}, {}},
    {In::Resized, {0, 1, 2, 3, 4}, {Face::Normal, Face::Normal, Face::Normal, Face::Normal, Face::Normal}, {}},
};

TEST(CommandStateTest, EveryInputInEveryState) {
  for (const Row& row : kTable) {
    for (std::uint8_t state = 0; state < 5; ++state) {
      const CommandStep step = next(enabled_in(state), row.input);
      const std::string where = "input " + std::to_string(int(row.input)) + " in state " + std::to_string(state);
      EXPECT_EQ(step.state.current_state, row.state_after[state]) << where;
      EXPECT_EQ(face_name(step.paint), face_name(row.paints[state])) << where;
      EXPECT_EQ(step.click, row.clicks[state]) << where;
      // The button starts up in each case, so LeftPressed alone may leave it down.
      EXPECT_EQ(step.state.button_down, row.input == In::LeftPressed) << where;
    }
  }
}

TEST(CommandStateTest, HeldLeftButtonKeepsTheFocusedButtonFromTheHoverLook) {
  // Only state 3 looks at the button; state 1 turns to 2 with the button held as well.
  EXPECT_EQ(next(enabled_in(3, true), In::PointerMoved), (CommandStep{enabled_in(3, true), kNone, false}));
  // With the button up, state 3 would go to 4 and paint HighLightSelect, as the table says; state
  // 1 gives the same result either way.
  EXPECT_EQ(next(enabled_in(1, true), In::PointerMoved),
            (CommandStep{enabled_in(2, true), Face::HighLight, false}));
  // A right or middle release leaves the held left button alone.
  EXPECT_TRUE(next(enabled_in(2, true), In::OtherReleased).state.button_down);
}

TEST(CommandStateTest, DisabledButtonIgnoresInput) {
  for (std::uint8_t state = 0; state < 5; ++state) {
    for (const Row& row : kTable) {
      // The reversed flag starts set so that the whole-state comparisons below also catch an
      // ignored input that clears it.
      const CommandState before{state, false, false, true};
      const CommandStep step = next(before, row.input);
      // Two inputs still act on a disabled button: Initialized sets state 1, and Resized repaints,
      // with the Disable face and no change of state. LeftPressed falls in the last branch, so it
      // must not even record the button as down.
      if (row.input == In::Initialized) {
        EXPECT_EQ(step.state.current_state, 1);
      } else if (row.input == In::Resized) {
        EXPECT_EQ(face_name(step.paint), "Disable") << "state " << int(state);
        EXPECT_EQ(step.state, before);
      } else {
        EXPECT_EQ(step, (CommandStep{before, kNone, false}))
            << "input " << int(row.input) << " in state " << int(state);
      }
    }
  }
}

// Runs inputs from a fresh, enabled button; returns the last face painted and the clicks.
struct Outcome {
  // Stays "nothing" when no input of the sequence paints.
  std::string last_face = "nothing";
  int clicks = 0;
  CommandState state;
};

// Takes the inputs by value because it may put Initialized in front of them. Without that, the
// button starts in the default state of CommandState with only is_enabled set, which the cases
// before Initialize rely on.
Outcome run(std::vector<In> inputs, bool initialise = true) {
  Outcome outcome;
  outcome.state.is_enabled = true;
  if (initialise) inputs.insert(inputs.begin(), In::Initialized);
  for (const In input : inputs) {
    const CommandStep step = next(outcome.state, input);
    outcome.state = step.state;
    // A step that paints nothing keeps the earlier face, as the screen would.
    if (step.paint) outcome.last_face = face_name(step.paint);
    // The flag adds 0 or 1, so a sequence with two clicks would count 2.
    outcome.clicks += step.click;
  }
  return outcome;
}

TEST(CommandStateTest, Sequences) {
  struct Case {
    const char* what;
    std::vector<In> inputs;
    bool initialise;
    const char* last_face;
    int clicks;
    std::uint8_t state;
  };
  // Two traces from state 1. The unfocused click: moving gives 2, the press paints Pressed, focus
  // gives 4, and the release clicks and paints HighLightSelect. Press, leave, return: leaving
  // takes 4 to 3, and the held button keeps the returning pointer from lifting it to 4, so the
  // release in 3 raises no click and Selected stays.
  const Case cases[] = {
      {"a click on an unfocused button", {In::PointerMoved, In::LeftPressed, In::FocusGained, In::LeftReleased},
       true, "HighLightSelect", 1, 4},
      {"focus before the press ends the same", {In::PointerMoved, In::FocusGained, In::LeftPressed, In::LeftReleased},
       true, "HighLightSelect", 1, 4},
      {"release after leaving a focused button",
       {In::PointerMoved, In::LeftPressed, In::FocusGained, In::PointerLeft, In::LeftReleased}, true, "Selected", 0, 3},
      {"press, leave, return, release",
       {In::PointerMoved, In::LeftPressed, In::FocusGained, In::PointerLeft, In::PointerMoved, In::LeftReleased},
       true, "Selected", 0, 3},
      {"right release over an unfocused button", {In::PointerMoved, In::OtherPressed, In::OtherReleased}, true,
       "HighLight", 1, 2},
      {"left release in state 2", {In::PointerMoved, In::LeftPressed, In::LeftReleased, In::PointerMoved}, true,
       "Normal", 1, 2},
      {"hover comes back after leaving", {In::PointerMoved, In::LeftPressed, In::LeftReleased, In::PointerLeft,
                                          In::PointerMoved}, true, "HighLight", 1, 2},
      {"before Initialize", {In::PointerMoved, In::LeftPressed, In::LeftReleased}, false, "Pressed", 1, 0},
      {"focus before Initialize", {In::FocusGained}, false, "Selected", 0, 3},
      {"resize while hovered", {In::PointerMoved, In::Resized}, true, "Normal", 0, 2},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run(c.inputs, c.initialise);
    EXPECT_EQ(outcome.last_face, c.last_face) << c.what;
    EXPECT_EQ(outcome.clicks, c.clicks) << c.what;
    EXPECT_EQ(outcome.state.current_state, c.state) << c.what;
  }
}

TEST(CommandStateTest, GradientDirectionFollowsTheState) {
  // State 2 sets the direction, states 1 and 3 clear it, and states 0 and 4 keep what was there.
  // Starting from false, only state 2 gives true; starting from true, states 0, 2 and 4 do.
  const bool expected_from_false[] = {false, false, true, false, false};
  for (std::uint8_t state = 0; state < 5; ++state) {
    // The state is cast for the message because a std::uint8_t would be streamed as a character.
    EXPECT_EQ(gradient_reversed({state, false, true, false}), expected_from_false[state]) << "state " << int(state);
    const bool kept = state == 0 || state == 2 || state == 4;
    EXPECT_EQ(gradient_reversed({state, false, true, true}), kept) << "state " << int(state) << ", reversed before";
  }
  EXPECT_EQ(enabled_look(true), Face::Normal);
  EXPECT_EQ(enabled_look(false), Face::Disable);
}

}  // namespace
}  // namespace controls
