/*
 * Feeds mouse, focus, timer and size events to the state machine through `take`, which stores the
 * new state, paints the face it names and raises the click last. PaintFace builds the look in
 * layers: background, gradient, picture frame, then the caption's position. The property
 * procedures change the label or the state directly and then repaint through RefreshFace or
 * ApplyEnabledLook. FirstRun decides whether a repaint turns the caption black, so it must be set
 * before the repaint that depends on it.
 */
#include "controls/win32/command.h"

#include <array>

#include "controls/portable/gradient_colour.h"
#include "runtime/portable/step.h"
#include "runtime/win32/program.h"
#include "runtime/win32/text.h"

namespace controls {
namespace {

using runtime::run_step;

// The faces, in the order of Face; loaded once and shared by every button. A face that
// cannot be loaded stays empty and its pieces are skipped.
const std::array<std::shared_ptr<const runtime::StoredPicture>, 6>& face_pictures() {
  // Runs at the first paint. Each picture loads in a step of its own, so one failure leaves one
  // empty slot, and that slot is not tried again later.
  static const auto pictures = [] {
    constexpr const wchar_t* names[] = {L"COMMAND_NORMAL",  L"COMMAND_HIGHLIGHT", L"COMMAND_PRESSED",
                                        L"COMMAND_DISABLE", L"COMMAND_SELECTED",  L"COMMAND_HIGHLIGHTSELECT"};
    std::array<std::shared_ptr<const runtime::StoredPicture>, 6> loaded;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
      run_step([&] {
        loaded[i] = std::make_shared<runtime::StoredPicture>(runtime::StoredPicture::from_resource(runtime::instance(), names[i]));
      });
    }
    return loaded;
  }();
  return pictures;
}

using runtime::Twips;

// A face picture and its pieces: 64 x 25 pixels, corners of four pixels.
constexpr Twips kPictureWidth(960);
constexpr Twips kPictureHeight(375);
constexpr Twips kCorner(60);
// At 15 twips to a pixel the middle is 840 by 255 twips, the right pieces start at 900 and the
// bottom ones at 315.
constexpr Twips kMiddleWidth = kPictureWidth - 2 * kCorner;
constexpr Twips kMiddleHeight = kPictureHeight - 2 * kCorner;
constexpr Twips kRightPiece = kPictureWidth - kCorner;
constexpr Twips kBottomPiece = kPictureHeight - kCorner;
// The design offsets some pieces by one twip, less than a pixel at any usual DPI.
constexpr Twips kTwip(1);

// These digits are read red first, the reverse of a COLORREF number: "&HC6C5D7" has red 0xC6 and
// blue 0xD7.
constexpr char kTopColour[] = "&HFFFFFF";
constexpr char kBottomColour[] = "&HC6C5D7";

runtime::LabelLook caption_look() {
  runtime::LabelLook look;
  look.caption = runtime::from_utf8(kDefaultCaption);
  look.alignment = runtime::Alignment::Centre;
  look.word_wrap = true;
  look.auto_size = true;
  return look;
}

}  // namespace

// The handlers and the timer callback capture `this`, so the button must stay at its address while
// they can run. The timer is off until Initialize starts the polling.
Command::Command(std::string name, runtime::ControlLook look)
    : UserControl(std::move(name), look), LblMsg(caption_look()), TmrMouse([this] { on_tick(); }) {
  TmrMouse.set_enabled(false);
  TmrMouse.set_interval(100);
  set_takes_focus(true);
  add(LblMsg);
  for (runtime::Line* line : {&LeftLine, &TopLine, &BottomLine, &RightLine}) add(*line);
  // The caption's handlers pass their arguments on unchanged to the button's own.
  const auto route = [this](runtime::MouseHandlers& target) {
    target.on_mouse_down = [this](const runtime::MouseEvent& e) { on_mouse(runtime::MouseAction::Down, e); };
    target.on_mouse_move = [this](const runtime::MouseEvent& e) { on_mouse(runtime::MouseAction::Move, e); };
    target.on_mouse_up = [this](const runtime::MouseEvent& e) { on_mouse(runtime::MouseAction::Up, e); };
  };
  route(*this);
  route(LblMsg);
  on_got_focus = [this] { take(CommandInput::FocusGained); };
  on_lost_focus = [this] { take(CommandInput::FocusLost); };
}

void Command::invoke(std::string_view method) {
  if (method == "Initialize") return Initialize();
  UserControl::invoke(method);
}

// A known name with a value of another type is not converted here; it goes on to the base class
// like an unknown name.
void Command::let(std::string_view property, const runtime::MemberValue& value) {
  if (property == "Enabled" && std::holds_alternative<bool>(value)) return Enabled(std::get<bool>(value));
  if (property == "Caption" && std::holds_alternative<std::wstring>(value)) return Caption(std::get<std::wstring>(value));
  if (property == "FontColour" && std::holds_alternative<std::int32_t>(value)) {
    return FontColour(COLORREF(std::get<std::int32_t>(value)));
  }
  if (property == "Visible" && std::holds_alternative<std::int32_t>(value)) {
    // Compared with 0 before narrowing, because 256 cast straight to a byte would become 0 and
    // turn the back transparent.
    return Visible(std::uint8_t(std::get<std::int32_t>(value) != 0));
  }
  UserControl::let(property, value);
}

void Command::Initialize() {
  // Leaves kNoState before the timer starts; in kNoState the pointer moving over the button
  // changes nothing.
  take(CommandInput::Initialized);
  TmrMouse.set_enabled(true);
  TmrMouse.set_interval(100);
}

void Command::take(CommandInput input) {
  const CommandStep step = next(state_, input);
  // Stored before painting, because PaintFace takes the gradient's direction from state_.
  state_ = step.state;
  if (step.paint) PaintFace(*step.paint);
  // Last: the handler may close the form that holds the button.
  if (step.click && on_click) run_step(on_click);
}

void Command::on_mouse(runtime::MouseAction action, const runtime::MouseEvent& event) {
  const bool left = event.button == runtime::kLeftButton;
  switch (action) {
    case runtime::MouseAction::Move: return take(CommandInput::PointerMoved);
    case runtime::MouseAction::Down: return take(left ? CommandInput::LeftPressed : CommandInput::OtherPressed);
    case runtime::MouseAction::Up: return take(left ? CommandInput::LeftReleased : CommandInput::OtherReleased);
  }
}

// Asks on each tick whether the pointer is elsewhere. Repeated ticks cost no repaint, since
// PointerLeft has an effect only in the two hover states.
void Command::on_tick() {
  POINT at{};
  if (!GetCursorPos(&at)) return;
  // The caption has no window of its own, so the pointer over it is over the button; over
  // the container or anything else it has left.
  if (WindowFromPoint(at) != hwnd()) PointerLeft();
}

void Command::PointerLeft() { take(CommandInput::PointerLeft); }

// The picture comes from `face`, but the gradient comes from current_state, and the two can
// differ: RefreshFace paints Normal even while the button is highlighted. The layers must keep
// this order, as later ones cover earlier ones. Separate steps let the rest go on when one fails.
void Command::PaintFace(Face face) {
  state_.highlight_gradient = gradient_reversed(state_);
  const Twips width = inner_width();
  const Twips height = inner_height();
  run_step([&] { surface().clear(back_color()); });
  run_step([&] { FillGradient(); });

  if (const auto& picture = face_pictures()[std::size_t(face)]) {
    using Copy = PictureCopy<Twips>;
    const Twips zero{};
    // A row gives the target's position and size, then the source's. Corners leave the target size
    // empty, while edges set the one length that must stretch: with an inner width of 1500 twips
    // the top edge fills 1380 from a source of 840. The picture's middle is not copied, so the
    // gradient shows through.
    const Copy pieces[] = {
        {kTwip, kTwip, {}, {}, zero, zero, kCorner, kCorner},                                      // top-left corner
        {kCorner, kTwip, width - 2 * kCorner, {}, kCorner, kTwip, kMiddleWidth, kCorner},          // top edge
        {width - kCorner, kTwip, {}, {}, kRightPiece, kTwip, kCorner, kCorner},                    // top-right corner
        {width - kCorner, kCorner, {}, height - 2 * kCorner, kRightPiece, kCorner, kCorner, kMiddleHeight},  // right
        {width - kCorner, height - kCorner, {}, {}, kRightPiece, kBottomPiece, kCorner, kCorner},  // bottom-right
        {kCorner, height - kCorner, width - 2 * kCorner, {}, kCorner, kBottomPiece, kMiddleWidth, kCorner},  // bottom
        {kTwip, height - kCorner, {}, {}, zero, kBottomPiece, kCorner, kCorner},                   // bottom-left corner
        {kTwip, kCorner, {}, height - 2 * kCorner, kTwip, kCorner, kCorner, kMiddleHeight},        // left edge
    };
    for (const Copy& piece : pieces) run_step([&] { paint_picture(*picture, piece); });
  }
  run_step([&] { refresh(); });
  run_step([&] {
    const Twips label_height = runtime::twips_y(LblMsg.height());
    // Centres the caption, then lifts it slightly: with an inner height of 375 and a label of 195
    // twips, the top is (375 - 195 - 20) / 2 = 80 twips. The label spans the full width, so its
    // own alignment centres the text sideways.
    const int top = runtime::whole_pixels_y((height - label_height - Twips(20)) / 2);
    LblMsg.move(runtime::Place(0, top, runtime::whole_pixels_x(width), LblMsg.height()));
  });
  for (runtime::Line* line : {&LeftLine, &TopLine, &RightLine, &BottomLine}) line->set_visible(false);
}

// Relies on PaintFace having set highlight_gradient for the current state. Reversing the direction
// swaps the colours and leaves the corner positions alone.
void Command::FillGradient() {
  const char* top = state_.highlight_gradient ? kBottomColour : kTopColour;
  const char* bottom = state_.highlight_gradient ? kTopColour : kBottomColour;
  std::array<TRIVERTEX, 4> vertices{};  // only the first two are used
  const auto colour = [](TRIVERTEX& vertex, const char* text) {
    const GradientChannels channels = gradient_channels(text);
    vertex.Red = channels.red;
    vertex.Green = channels.green;
    vertex.Blue = channels.blue;
  };
  colour(vertices[0], top);
  colour(vertices[1], bottom);
  vertices[1].x = LONG(scale_width()) - 1;
  vertices[1].y = LONG(scale_height()) - 1;
  // Names the two corners by their index in `vertices`. Vertex 0 keeps its zeroed position, the
  // top left.
  GRADIENT_RECT rect{1, 0};
  GradientFill(surface().dc(), vertices.data(), ULONG(vertices.size()), &rect, 1, GRADIENT_FILL_RECT_V);
  refresh();
}

void Command::ApplyEnabledLook() {
  // Resized is borrowed here because it passes while disabled, paints Normal or Disable by
  // is_enabled and leaves current_state alone.
  take(CommandInput::Resized);
  LblMsg.set_enabled(state_.is_enabled);
}

// Does nothing on a disabled button, so its Disable face stays. While FirstRun is 0 the caption
// turns black, so a colour set earlier lasts only once FirstRun is non-zero.
void Command::RefreshFace() {
  if (!state_.is_enabled) return;
  const auto black = [this] { LblMsg.set_fore_color(RGB(0, 0, 0)); };
  runtime::run_step_or([&] { LblMsg.set_enabled(true); }, black);
  runtime::run_step_or([&] { if (FirstRun == 0) black(); }, black);
  runtime::run_step_or([&] { PaintFace(Face::Normal); }, black);
}

// Reports the back style, not whether the window is shown: 0 for transparent, 255 for opaque. Only
// the opaque case repaints.
std::uint8_t Command::Visible() {
  if (back_style() == runtime::BackStyle::Transparent) return 0;
  RefreshFace();
  return 255;
}

void Command::Visible(std::uint8_t value) {
  if (value != 0) {
    set_back_style(runtime::BackStyle::Opaque);
    RefreshFace();
  } else {
    set_back_style(runtime::BackStyle::Transparent);
  }
  property_changed();
}

COLORREF Command::FontColour() {
  // Read before the repaint, which may turn the caption black; the caller gets the colour from
  // before.
  const COLORREF colour = LblMsg.fore_color();
  RefreshFace();
  return colour;
}

void Command::FontColour(COLORREF colour) {
  LblMsg.set_fore_color(colour);
  RefreshFace();
  property_changed();
}

// The first read while FirstRun is 0 also enables the button. Setting FirstRun to 1 afterwards
// keeps later repaints from blackening the caption.
bool Command::Enabled() {
  if (FirstRun == 0) {
    RefreshFace();
    FirstRun = 1;
    state_.is_enabled = true;
  }
  ApplyEnabledLook();
  return state_.is_enabled;
}

void Command::Enabled(bool enabled) {
  // Set before ApplyEnabledLook, which picks both the face and the label's look from it.
  state_.is_enabled = enabled;
  property_changed();
  ApplyEnabledLook();
}

std::wstring Command::Caption() const { return LblMsg.caption(); }

void Command::Caption(std::wstring caption) {
  LblMsg.set_caption(std::move(caption));
  property_changed();
}

std::shared_ptr<runtime::Font> Command::Font() const { return LblMsg.font(); }

void Command::Font(std::shared_ptr<runtime::Font> font) {
  LblMsg.set_font(std::move(font));
  property_changed();
}

CommandProperties Command::current_properties() const {
  // Filled by position, so the order must match the fields of CommandProperties.
  return {state_.is_enabled,       runtime::to_utf8(LblMsg.caption()), FirstRun, LblMsg.font()->description(),
          std::int32_t(LblMsg.fore_color()), std::int16_t(back_style())};
}

void Command::write_properties(runtime::PropertyBag& bag) {
  write_command_properties(current_properties(), bag, ambient_font());
  RefreshFace();
}

void Command::read_properties(const runtime::PropertyBag& bag) {
  // Starts from the live values, so an entry that fails to convert leaves the button's present
  // setting in place.
  CommandProperties properties = current_properties();
  read_command_properties(properties, bag, ambient_font());
  state_.is_enabled = properties.is_enabled;
  LblMsg.set_caption(runtime::from_utf8(properties.caption));
  if (properties.font != LblMsg.font()->description()) LblMsg.set_font(runtime::make_font(properties.font));
  FirstRun = properties.first_run;
  LblMsg.set_fore_color(COLORREF(properties.font_colour));
  // The back style is 0 or 1; another stored number cannot be set and is skipped.
  if (properties.back_style == 0 || properties.back_style == 1) set_back_style(runtime::BackStyle(properties.back_style));
  // Comes last because it depends on is_enabled and FirstRun: a stored FirstRun of 1 keeps the
  // caption colour just set, while 0 turns it black on an enabled button.
  RefreshFace();
}

std::optional<LRESULT> Command::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  const auto result = UserControl::handle(message, wparam, lparam);
  // The base class handles the message first, and its result is returned unchanged whatever the
  // repaint does.
  if (message == WM_SIZE) ApplyEnabledLook();
  return result;
}

}  // namespace controls
