// The form property text: its parser, its writer, and text that is not what it should be.
#include "runtime/portable/property_store.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "runtime/portable/conversions.h"
#include "runtime/portable/font_description.h"

namespace runtime {
namespace {

// Entries before the first section belong to the control with the empty name. Unquoted values lose
// the blanks around them, while quoted ones keep them and have their escapes resolved.
TEST(PropertyStoreTest, ReadsSectionsEntriesAndQuotedValues) {
  const FormProperties form = parse_form_properties(
      "; comment\r\n"
      "Top = 1\r\n"
      "# another\n"
      "[ Cmd_Set ]\n"
      "  caption =   設定  \n"
      "padded = \"  a \\\"b\\\" \\\\ \\n\"\n"
      "empty =\n"
      "[Cmd_Can]\n"
      "caption = ｷｬﾝｾﾙ\n"
      "Caption = last wins\n");
  EXPECT_EQ(form.find("").read("top", "-"), "1");
  EXPECT_EQ(form.find("cmd_set").read("Caption", "-"), "設定");
  EXPECT_EQ(form.find("Cmd_Set").read("padded", "-"), "  a \"b\" \\ \n");
  // An entry with nothing after the equals sign exists and reads as empty; the default is only for
  // a key that is not there.
  EXPECT_EQ(form.find("Cmd_Set").read("empty", "-"), "");
  EXPECT_EQ(form.find("Cmd_Set").read("missing", "default"), "default");
  // The two spellings are one key, so the later line replaces the earlier.
  EXPECT_EQ(form.find("Cmd_Can").read("caption", "-"), "last wins");
  // Looking up an unknown control gives a bag without this entry rather than a failure.
  EXPECT_EQ(form.find("nobody").read("caption", "-"), "-");
}

// A bad line costs only itself. The unclosed bracket starts no section, so `good` still lands
// among the form's own entries, and neither the unclosed quote nor the backslash at a line's end
// swallows the line after it.
TEST(PropertyStoreTest, PassesOverLinesThatFitNothing) {
  const FormProperties form = parse_form_properties(
      "[Broken\n"
      "no equals sign\n"
      "= no key\n"
      "open = \"never closed\n"
      "trailing = \"closed\" extra\n"
      "dangling = \"\\\n"
      "good = yes\n");
  const PropertyBag& bag = form.find("");
  // The count shows that no bad line left an entry behind, not even one under an empty key.
  EXPECT_EQ(bag.entries().size(), 1u);
  EXPECT_EQ(bag.read("good", "-"), "yes");
}

// One line each, read through a key or name spelt another way: every letter's case
// (Z and A among them) is ignored, tabs are blanks, and comment lines hold no entry even
// when they look like one.
TEST(PropertyStoreTest, ReadsEachLineAsTheFormatSays) {
  const struct {
    const char* text;
    const char* control;
    const char* key;
    const char* value;  // "-": no entry
  } cases[] = {
      {"SizeZ = 1\n", "", "sizez", "1"},
      {"sizez = 1\n", "", "SIZEZ", "1"},
      {"AZaz = 2\n", "", "azAZ", "2"},
      {"[ZoomBox]\nx = 3\n", "zoombox", "X", "3"},
      {"[zoombox]\nx = 3\n", "ZOOMBOX", "x", "3"},
      {"key\t=\tvalue\t\n", "", "key", "value"},
      {"\tkey = value\n", "", "key", "value"},
      {"[\tCmd\t]\nkey = 4\n", "Cmd", "key", "4"},
      {"# key = 1\n", "", "# key", "-"},
      {"# key = 1\n", "", "key", "-"},
      {"; key = 1\n", "", "; key", "-"},
      {"; key = 1\n", "", "key", "-"},
      {"  ; key = 1\n", "", "; key", "-"},
      {"\t# key = 1\n", "", "# key", "-"},
  };
  for (const auto& c : cases) {
    const FormProperties form = parse_form_properties(c.text);
    EXPECT_EQ(form.find(c.control).read(c.key, "-"), c.value)
        << "text \"" << c.text << "\", control \"" << c.control << "\", key \"" << c.key << "\"";
    // Reading one key cannot show that a comment line was stored under some other spelling, so the
    // bag must be empty as well.
    if (std::string(c.value) == "-") {
      EXPECT_TRUE(form.find(c.control).entries().empty()) << c.text;
    }
  }
}

// The form's own entries, kept after a control's, come back as the form's.
TEST(PropertyStoreTest, TheFormsOwnEntriesWrittenAfterAControlsReadBack) {
  // The control comes first on purpose: written in this order without a section line of its own,
  // `Top` would read back as an entry of `Cmd_Set`.
  FormProperties form;
  form.of("Cmd_Set").set("Caption", "設定");
  form.of("").set("Top", "1");
  const std::string text = form_properties_text(form);
  const FormProperties read = parse_form_properties(text);
  EXPECT_EQ(read.find("").read("Top", "-"), "1") << text;
  EXPECT_EQ(read.find("Cmd_Set").read("Top", "-"), "-") << text;
  EXPECT_EQ(read.find("Cmd_Set").read("Caption", "-"), "設定") << text;
}

// The third argument is the default. A value equal to it removes the entry, so a reader has to
// pass the same default to get the value back: "OK" is stored, "Again" replaces it under another
// spelling, and "Command" leaves the bag empty.
TEST(PropertyStoreTest, WriteWithDefaultKeepsOnlyWhatDiffers) {
  PropertyBag bag;
  bag.write("Caption", "OK", "Command");
  bag.write("caption", "Again", "Command");
  EXPECT_EQ(bag.entries().size(), 1u);
  EXPECT_EQ(bag.read("CAPTION", "Command"), "Again");
  bag.write("Caption", "Command", "Command");
  EXPECT_TRUE(bag.entries().empty());
}

// Random texts of the characters the format treats specially: every value written comes
// back the same, and random bytes never break the parser.
TEST(PropertyStoreTest, RandomValuesRoundTripAndRandomTextParses) {
  // The last three bytes form one UTF-8 character but are drawn singly, so many values are not
  // valid UTF-8 and must still come back byte for byte.
  const std::string alphabet = " \t\"\\\n\r=[];#ab\xE8\xA8\xAD";
  for (int case_number = 0; case_number < 300; ++case_number) {
    // Seeding with the case number lets a failing case be repeated by itself. The generator's
    // sequence is fixed by the standard, and taking remainders avoids distributions, whose results
    // differ between libraries.
    std::mt19937 random(case_number);
    std::string value;
    for (int i = int(random() % 20); i > 0; --i) value += alphabet[random() % alphabet.size()];
    FormProperties form;
    form.of("Cmd").set("Value", value);
    const std::string text = form_properties_text(form);
    // The alphabet has no angle bracket, so the default cannot be mistaken for a value; an empty
    // value must come back empty, not missing.
    EXPECT_EQ(parse_form_properties(text).find("Cmd").read("Value", "<missing>"), value)
        << "case " << case_number << ", text: " << text;

    std::string noise;
    for (int i = int(random() % 200); i > 0; --i) noise += char(random());
    parse_form_properties(noise);  // must neither crash nor hang
  }
}

// The seven fields are told apart by position alone, so a text with six is refused. Each of the
// longer bad texts breaks a single field. "nan" needs care because it compares false with every
// bound, so a check for sizes of 0 or less would let it through.
TEST(FontDescriptionTest, TextRoundTripAndBadTexts) {
  const FontDescription font{"ＭＳ Ｐゴシック", 9.75, 700, true, false, true, 128};
  EXPECT_EQ(font_text(font), "ＭＳ Ｐゴシック;9.75;700;1;0;1;128");
  EXPECT_EQ(parse_font_text(font_text(font)), font);
  for (const char* bad : {"", "Arial", "Arial;9;400;0;0;0", "Arial;0;400;0;0;0;0", "Arial;9;400;0;0;0;256",
                          "Arial;9;-1;0;0;0;0", "Arial;nan;400;0;0;0;0", "Arial;9;400;0;0;0;x"}) {
    EXPECT_THROW(parse_font_text(bad), ConversionError) << bad;
  }
}

// A half goes to the even neighbour, 254.5 to 254, and the range is checked on the rounded number:
// -0.6 becomes -1 and 255.5 becomes 256, both refused. Cutting off the fraction instead would
// accept them as 0 and 255.
TEST(StoredValuesTest, BooleansAndBytes) {
  EXPECT_TRUE(parse_boolean(" TRUE "));
  EXPECT_FALSE(parse_boolean("false"));
  EXPECT_TRUE(parse_boolean("-1"));
  EXPECT_FALSE(parse_boolean("0"));
  EXPECT_THROW(parse_boolean("yes"), ConversionError);
  EXPECT_EQ(boolean_text(true), "True");
  EXPECT_EQ(to_uint8(254.5), 254);
  EXPECT_THROW(to_uint8(-0.6), ConversionError);
  EXPECT_THROW(to_uint8(255.5), ConversionError);
}

}  // namespace
}  // namespace runtime
