#pragma once
// The image button's stored settings: the six entries it keeps in its container's property
// store, each with its default and its conversion, in one table.
//
// Writing puts the entries in the order "Enabled", "Caption", "FirstRun", "Font",
// "FontColour", "Visible"; reading takes them in the order "Enabled", "Caption", "Font",
// "FirstRun", "FontColour", "Visible". A missing entry reads as its default; an entry whose
// conversion fails is skipped and leaves its field as it was.
#include <cstdint>
#include <string>

#include "runtime/portable/font_description.h"
#include "runtime/portable/property_store.h"

namespace controls {

// The caption of a button that was never given one, and the default of its stored entry.
inline constexpr char kDefaultCaption[] = "Command";

struct CommandProperties {
  bool is_enabled = false;             // `IsEnabled`
  std::string caption = kDefaultCaption;  // of `LblMsg`, UTF-8
  std::uint8_t first_run = 0;          // `FirstRun`
  runtime::FontDescription font;              // of `LblMsg`
  std::int32_t font_colour = 0;        // text colour of `LblMsg`, a COLORREF
  std::int16_t back_style = 1;         // 1 opaque, 0 transparent

  friend bool operator==(const CommandProperties&, const CommandProperties&) = default;
};

void write_command_properties(const CommandProperties& properties, runtime::PropertyBag& bag,
                              const runtime::FontDescription& ambient_font);
void read_command_properties(CommandProperties& properties, const runtime::PropertyBag& bag,
                             const runtime::FontDescription& ambient_font);

}  // namespace controls
