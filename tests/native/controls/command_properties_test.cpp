// The image button's stored settings: every property survives a write and a read through
// the form's property text, missing entries give their defaults, bad entries leave fields.
#include "controls/portable/command_properties.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/portable/property_store.h"

namespace controls {

// Found by GoogleTest through the type's namespace.
void PrintTo(const CommandProperties& p, std::ostream* out) {
  *out << "{enabled " << p.is_enabled << ", caption \"" << p.caption << "\", first run " << int(p.first_run)
       << ", font \"" << runtime::font_text(p.font) << "\", colour " << p.font_colour << ", back style "
       << p.back_style << "}";
}

namespace {

// The font handed to both the writer and the reader as the default, so a font equal to it is left
// out on writing and comes back from here on reading.
runtime::FontDescription ambient() { return runtime::FontDescription{"Ambient Sans", 12, 400, false, false, false, 0}; }

// Writes into a form, turns the form into text, parses that text and reads into a fresh object, so
// a value has to survive quoting and parsing as well as the bag. Writer and reader must get the
// same section name and ambient font, or omitted entries would come back different.
CommandProperties round_trip(const CommandProperties& written) {
  runtime::FormProperties form;
  write_command_properties(written, form.of("Cmd_Set"), ambient());
  const runtime::FormProperties loaded = runtime::parse_form_properties(runtime::form_properties_text(form));
  CommandProperties read;
  read_command_properties(read, loaded.find("Cmd_Set"), ambient());
  return read;
}

TEST(CommandPropertiesTest, EveryPropertySurvivesWriteAndRead) {
  // The values sit where the text format or the ranges are strained: a caption with outer blanks,
  // a line break and quotes, a font name holding the semicolon that separates font fields, 255 as
  // the largest first run (256 is refused below), and -32768 as the lowest 16-bit back style.
  const CommandProperties cases[] = {
      {true, "設定", 1, {"ＭＳ Ｐゴシック", 9.75, 400, false, false, false, 128}, 0, 1},
      {false, "  two\nlines \"quoted\" ", 0, {"Semi;colon Font", 14.25, 700, true, true, true, 1}, 0xC6C5D7, 0},
      {true, "", 255, ambient(), -1, -32768},
      {true, kDefaultCaption, 1, ambient(), 0, 1},  // every entry at its default: nothing stored
  };
  for (const CommandProperties& written : cases) {
    EXPECT_EQ(round_trip(written), written) << "caption \"" << written.caption << '"';
  }
}

TEST(CommandPropertiesTest, MissingEntriesGiveTheirDefaults) {
  CommandProperties read;
  read_command_properties(read, runtime::PropertyBag{}, ambient());
  // The caption is spelled out instead of using kDefaultCaption, so a change to the constant's
  // text fails here.
  EXPECT_EQ(read, (CommandProperties{true, "Command", 1, ambient(), 0, 1}));
}

TEST(CommandPropertiesTest, KeysMatchWithoutRegardToCase) {
  // The section name differs in case too: [cmd_set] must be found as Cmd_Set.
  const auto form = runtime::parse_form_properties(
      "[cmd_set]\ncaption = 設定\nFONT = ＭＳ Ｐゴシック;9.75;700;0;1;0;128\nenabled = false\n");
  CommandProperties read;
  read_command_properties(read, form.find("Cmd_Set"), ambient());
  EXPECT_EQ(read.caption, "設定");
  EXPECT_EQ(read.font, (runtime::FontDescription{"ＭＳ Ｐゴシック", 9.75, 700, false, true, false, 128}));
  EXPECT_FALSE(read.is_enabled);
}

TEST(CommandPropertiesTest, EntryThatDoesNotConvertLeavesItsField) {
  // Every entry stored away from its default; each case then replaces one of them.
  const std::string stored =
      "Enabled = False\nCaption = kept\nFirstRun = 0\nFont = Kept;8;700;0;0;0;1\nFontColour = 1193046\nVisible = 0\n";
  const CommandProperties before{false, "kept", 0, {"Kept", 8, 700, false, false, false, 1}, 0x123456, 0};
  // Each entry breaks one conversion: 256 exceeds a byte, 2 is no font flag, 9999999999 exceeds 32
  // bits, 40000 exceeds a signed 16-bit number. A font with one bad part must leave the whole font
  // alone, not just that part.
  for (const char* entry : {"FirstRun = 256", "FirstRun = one", "Enabled = maybe", "Font = Arial;big;400;0;0;0;0",
                            "Font = Arial;9;400;2;0;0;0", "Font = ;9;400;0;0;0;0", "FontColour = 9999999999",
                            "Visible = 40000", "Visible = "}) {
    CommandProperties read = before;
    const auto form = runtime::parse_form_properties(stored + entry + "\n");
    read_command_properties(read, form.find(""), ambient());
    // A field falling back to its default would show here: a refused Visible must leave back_style
    // at 0, while the default is 1.
    EXPECT_EQ(read, before) << entry;
  }
}

TEST(CommandPropertiesTest, WritesInItsOrderAndOnlyWhatDiffersFromTheDefaults) {
  runtime::PropertyBag bag;
  // Every value differs from its default, so all six keys must appear; back_style is the one
  // stored under Visible.
  write_command_properties({false, "設定", 0, {"X", 8, 400, false, false, false, 0}, 255, 0}, bag, ambient());
  std::string keys;
  for (const auto& [key, value] : bag.entries()) keys += key + " ";
  EXPECT_EQ(keys, "Enabled Caption FirstRun Font FontColour Visible ");

  runtime::PropertyBag defaults;
  write_command_properties({true, "Command", 1, ambient(), 0, 1}, defaults, ambient());
  EXPECT_TRUE(defaults.entries().empty());
}

}  // namespace
}  // namespace controls
