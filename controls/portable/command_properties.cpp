/*
 * Turns a button's settings into stored text and back through one table, in which a row ties a key
 * to its default, its writer and its reader. Writing walks the rows from top to bottom. Reading
 * goes through kReadOrder and gives each entry a step of its own, so one bad text does not stop
 * the entries after it. Both directions take the ambient font, because the default of "Font" is
 * made from it.
 */
#include "controls/portable/command_properties.h"

#include <array>
#include <functional>

#include "runtime/portable/conversions.h"
#include "runtime/portable/step.h"

namespace controls {
namespace {

using runtime::FontDescription;

// The text from default_text must be one that take can convert: when the bag lacks the key, that
// default goes through take like a stored text.
struct StoredEntry {
  const char* key;
  std::function<std::string(const FontDescription& ambient)> default_text;
  std::function<std::string(const CommandProperties&)> text;
  // Throws ConversionError when the text does not convert; the field is then left alone.
  std::function<void(CommandProperties&, const std::string&)> take;
};

std::string fixed(const char* text) { return text; }

// Built on the first call and shared from then on. kReadOrder names the rows by position, so
// adding or moving a row means changing both. The row "Visible" carries back_style.
const std::array<StoredEntry, 6>& entries() {
  static const std::array<StoredEntry, 6> table{{
      {"Enabled", [](const FontDescription&) { return runtime::boolean_text(true); },
       [](const CommandProperties& p) { return runtime::boolean_text(p.is_enabled); },
       [](CommandProperties& p, const std::string& text) { p.is_enabled = runtime::parse_boolean(text); }},
      {"Caption", [](const FontDescription&) { return fixed(kDefaultCaption); },
       [](const CommandProperties& p) { return p.caption; },
       [](CommandProperties& p, const std::string& text) { p.caption = text; }},
      {"FirstRun", [](const FontDescription&) { return fixed("1"); },
       [](const CommandProperties& p) { return runtime::number_text(p.first_run); },
       [](CommandProperties& p, const std::string& text) { p.first_run = runtime::to_uint8(runtime::parse_number(text)); }},
      {"Font", [](const FontDescription& ambient) { return runtime::font_text(ambient); },
       [](const CommandProperties& p) { return runtime::font_text(p.font); },
       [](CommandProperties& p, const std::string& text) { p.font = runtime::parse_font_text(text); }},
      {"FontColour", [](const FontDescription&) { return fixed("0"); },
       [](const CommandProperties& p) { return runtime::number_text(p.font_colour); },
       [](CommandProperties& p, const std::string& text) { p.font_colour = runtime::to_int32(runtime::parse_number(text)); }},
      {"Visible", [](const FontDescription&) { return fixed("1"); },
       [](const CommandProperties& p) { return runtime::number_text(p.back_style); },
       [](CommandProperties& p, const std::string& text) { p.back_style = runtime::to_int16(runtime::parse_number(text)); }},
  }};
  return table;
}

// The table is in the order of writing; reading takes "Font" before "FirstRun".
constexpr std::array<std::size_t, 6> kReadOrder{0, 1, 3, 2, 4, 5};

}  // namespace

void write_command_properties(const CommandProperties& properties, runtime::PropertyBag& bag,
                              const FontDescription& ambient_font) {
  for (const StoredEntry& entry : entries()) {
    bag.write(entry.key, entry.text(properties), entry.default_text(ambient_font));
  }
}

// The caller fills `properties` beforehand, because a field keeps that value when its entry fails.
// With first_run at 1 and a "FirstRun" text that does not convert, the exception comes before the
// assignment and first_run stays 1.
void read_command_properties(CommandProperties& properties, const runtime::PropertyBag& bag,
                             const FontDescription& ambient_font) {
  for (const std::size_t index : kReadOrder) {
    const StoredEntry& entry = entries()[index];
    runtime::run_step([&] { entry.take(properties, bag.read(entry.key, entry.default_text(ambient_font))); });
  }
}

}  // namespace controls
