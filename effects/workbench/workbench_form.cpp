/*
 * Builds the workbench window and turns its menu commands into calls on the effects object. A
 * command number from FirstEffect on is an index into effect_rows(), and the same index finds the
 * row's remembered answers in last_values_, so the menu, the rows and that list have to keep one
 * order. An effect first asks for its parameters one by one, then runs with them and the current
 * fill colour.
 */
#include "effects/workbench/workbench_form.h"

#include <cmath>
#include <optional>
#include <string>

#include "effects/workbench/effect_rows.h"
#include "runtime/portable/conversions.h"
#include "runtime/win32/events.h"
#include "runtime/win32/input_box.h"
#include "runtime/win32/program.h"
#include "runtime/win32/stored_picture.h"
#include "runtime/win32/text.h"

namespace workbench {
namespace {

constexpr wchar_t caption[] = L"VorteloFx";
constexpr COLORREF box_back_color = RGB(0x2F, 0x4F, 0x4F);

// The fixed commands stay below FirstEffect, so on_menu tells them from effect rows by number
// alone.
enum Command : int {
  Open = 1,
  Save,
  Exit,
  Undo,
  Reset,
  FillColour,
  FirstEffect = 100,  // effect row k has the command FirstEffect + k
};

std::vector<runtime::MenuTitle> menus() {
  std::vector<runtime::MenuCommand> effect_commands;
  for (std::size_t row = 0; row < effect_rows().size(); ++row) {
    effect_commands.push_back({std::wstring(effect_rows()[row].caption), FirstEffect + int(row)});
  }
  effect_commands.push_back({L"", 0});
  effect_commands.push_back({L"&Fill colour...", FillColour});
  return {
      {L"&File", {{L"&Open...", Open}, {L"&Save...", Save}, {L"", 0}, {L"E&xit", Exit}}},
      {L"&Edit", {{L"&Undo", Undo}, {L"&Reset", Reset}}},
      {L"Effe&cts", std::move(effect_commands)},
  };
}

runtime::FormLook look() {
  runtime::FormLook look;
  look.caption = caption;
  // Twips, at 15 to the pixel: 640 x 520 pixels come to 9600 x 7800.
  look.place = runtime::twips(0, 0, 640 * 15, 520 * 15);
  return look;
}

constexpr int swatch_side = 12;  // pixels

// A colour number as the program writes colours: "&H" and six hexadecimal digits, blue first.
std::wstring colour_text(std::int32_t colour) {
  constexpr wchar_t digits[] = L"0123456789ABCDEF";
  std::wstring text = L"&H";
  // Highest digit first: shift 20 takes bits 20 to 23, shift 0 the last four. Red sits in the
  // lowest byte of a colour number, so pure red, 0x0000FF, reads "0000FF".
  for (int shift = 20; shift >= 0; shift -= 4) text += digits[(static_cast<std::uint32_t>(colour) >> shift) & 0xF];
  return text;
}

// A square of the colour, for a menu command to show.
runtime::GdiObject<HBITMAP> colour_swatch(COLORREF colour) {
  const runtime::ScopedGetDC screen(nullptr);
  // Made from the screen's DC: a bitmap compatible with a fresh memory DC would be monochrome.
  runtime::GdiObject<HBITMAP> swatch(CreateCompatibleBitmap(screen.get(), swatch_side, swatch_side));
  const runtime::MemoryDC dc(screen.get());
  if (!swatch || !dc.get()) return swatch;
  const runtime::ScopedSelectObject selected(dc.get(), swatch.get());
  const runtime::GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
  const RECT all{0, 0, swatch_side, swatch_side};
  FillRect(dc.get(), &all, brush.get());
  return swatch;
}

// The cast drops any fraction, so a bound or suggestion is shown as a whole number.
std::wstring number_text(double value) { return runtime::from_ansi(runtime::number_text(static_cast<long long>(value))); }

// A whole number within the parameter's bounds, or nothing (after saying why) when the
// text is none or the prompt was cancelled.
std::optional<double> ask(std::wstring_view title, const EffectParameter& parameter, double suggestion) {
  const auto text = runtime::input_box(parameter.prompt, title, number_text(suggestion));
  // Cancelling returns at once, without the message below.
  if (!text) return std::nullopt;
  // Text that is no number ends in the empty handler and so reaches the same message as a number
  // out of bounds.
  try {
    const double value = runtime::parse_number(runtime::to_ansi(*text));
    // With bounds 0 to 255, 12 is returned, while 12.5 (its truncation is 12) and 256 go on to the
    // message.
    if (value == std::trunc(value) && value >= parameter.lowest && value <= parameter.highest) return value;
  } catch (const runtime::ConversionError&) {
  }
  runtime::message_box(L"Enter a whole number from " + number_text(parameter.lowest) + L" to " +
                           number_text(parameter.highest) + L".",
                       title, runtime::MessageIcon::Information);
  return std::nullopt;
}

}  // namespace

// Gives last_values_ one list per effect row, as long as the row's parameters; run_effect indexes
// both without a check.
WorkbenchForm::WorkbenchForm()
    : MenuForm(look(), menus()), box_({runtime::Place(), box_back_color}), fill_(std::int32_t(box_back_color)) {
  for (const EffectRow& row : effect_rows()) {
    std::vector<double> suggestions;
    for (const EffectParameter& parameter : row.parameters) suggestions.push_back(parameter.suggestion);
    last_values_.push_back(std::move(suggestions));
  }
}

void WorkbenchForm::on_load() {
  box_.create_in(*this);
  // The box was constructed with an empty place, so it gets its size here, before the sample is
  // centred in it.
  on_resize();
  // A picture to work on before any file is opened: the saver's sample, in the middle.
  try {
    const auto start = runtime::StoredPicture::from_resource(runtime::instance(), L"START_PICTURE");
    // In a surface 640 wide, a picture 152 wide starts at 244. A picture larger than the box gets
    // a negative start, which keeps its middle in view.
    start.draw(box_.surface().dc(), (box_.surface().width() - start.width()) / 2,
               (box_.surface().height() - start.height()) / 2);
  } catch (const runtime::PictureError&) {
    // The box's back colour is a picture too.
  }
  pic_.PictureBox(box_);
  show_fill_colour();
}

void WorkbenchForm::on_resize() { box_.move(runtime::Place(0, 0, scale_width(), scale_height())); }

void WorkbenchForm::on_menu(int id) {
  switch (id) {
    case Open:
      pic_.dialogShowOpen();
      return;
    case Save:
      pic_.dialogShowSave();
      return;
    case Exit:
      unload();
      return;
    case Undo:
      pic_.UndoLast();
      return;
    case Reset:
      pic_.ResetPic();
      return;
    case FillColour:
      pick_fill_colour();
      return;
    default:
      // Command 102 is row 2. With five rows, 100 to 104 run an effect and 105 does nothing.
      if (id >= FirstEffect && std::size_t(id - FirstEffect) < effect_rows().size()) run_effect(id - FirstEffect);
      return;
  }
}

void WorkbenchForm::run_effect(std::size_t row) {
  const EffectRow& effect = effect_rows()[row];
  std::vector<double> values;
  for (std::size_t k = 0; k < effect.parameters.size(); ++k) {
    const auto value = ask(effect.title, effect.parameters[k], last_values_[row][k]);
    // Cancelling or mistyping any one answer drops the whole run: the picture and the remembered
    // answers stay as they were, because values is stored only after the last prompt.
    if (!value) return;
    values.push_back(*value);
  }
  last_values_[row] = values;
  effect.run(pic_, values, fill_);
}

// A cancelled dialog keeps the fill colour as it was.
void WorkbenchForm::pick_fill_colour() {
  const std::int32_t chosen = pic_.dialogChoseColor();
  // Zero is black, a real choice, so only a negative number means that nothing was chosen.
  if (chosen < 0) return;
  fill_ = chosen;
  show_fill_colour();
}

void WorkbenchForm::show_fill_colour() {
  runtime::GdiObject<HBITMAP> swatch = colour_swatch(COLORREF(fill_));
  // A menu shows "&&" as one "&": the colour text's "&H" marks no access key.
  std::wstring caption = L"&Fill colour (&" + colour_text(fill_) + L")...";
  MENUITEMINFOW item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STRING | MIIM_BITMAP;
  item.dwTypeData = caption.data();
  item.hbmpItem = swatch.get();
  // FALSE makes FillColour a command number, not a position, so the item is found inside its
  // submenu. The menu uses the bitmap without owning it: the old swatch is let go only once the
  // menu has the new one, and if the call fails the old one stays and the new one is freed.
  if (SetMenuItemInfoW(GetMenu(hwnd()), FillColour, FALSE, &item)) fill_swatch_ = std::move(swatch);
}

}  // namespace workbench
