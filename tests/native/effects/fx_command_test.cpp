// vortelo-fx through its library: the command line, and whole runs on files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "effects/cli/file_io.h"
#include "effects/cli/fx_help.h"
#include "effects/cli/fx_run.h"
#include "effects/cli/option_values.h"
#include "effects/portable/engine/picture_engine.h"
#include "runtime/portable/bitmap/bmp_encode.h"
#include "tests/native/effects/fake_picture_box.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using fx_cli::parse_fx_command;
using fx_cli::UsageError;

// Takes the words as they stand after the program's name, so the first is the member. The views
// point at string literals, which outlive the parsed command. A refusal leaves here as a
// UsageError and fails a test that doesn't expect one.
fx_cli::FxCommand parse(std::vector<std::string_view> words) { return parse_fx_command(words); }

std::string joined(const std::vector<std::string_view>& words) {
  // Each word is quoted on its own, so a failure message shows where one word ends and the next
  // begins, even when a word holds spaces.
  std::string line;
  for (const auto word : words) line += fx_cli::in_quotes(word) + ' ';
  return line;
}

TEST(FxCommandLine, FindsTheMemberTheFilesAndTheBackColour) {
  // One line mixes the forms the parser must tell apart: a value that starts with a dash (-45), a
  // switch without a value (--aa), a value joined by '=' and, after the bare "--", a file name
  // that looks like an option.
  const auto command = parse({"rotate", "--angle", "-45", "--aa", "--back-color=&H00FF", "in.bmp", "--", "--out.bmp"});
  EXPECT_FALSE(command.help);
  // Fatal on purpose: the next line goes through the pointer.
  ASSERT_NE(command.member, nullptr);
  EXPECT_EQ(command.member->member.command, "rotate");
  EXPECT_TRUE(command.call);
  EXPECT_EQ(command.back_colour, 0xFFu);
  EXPECT_EQ(command.input, "in.bmp");
  EXPECT_EQ(command.output, "--out.bmp") << "after -- every word is a file";
  EXPECT_EQ(parse({"rotate", "--angle", "1", "a", "b"}).back_colour, 0u) << "black unless given";
}

// A colour is 32 bits, written either signed or unsigned, so decimals from -2147483648 to
// 4294967295 are accepted and the upper half wraps to negative numbers: 4294967295 and &hFFFFFFFF
// both read as -1. The prefixes 0x and &H work in either case.
TEST(FxCommandLine, ColourNumbers) {
  struct Case {
    const char* text;
    std::int32_t colour;
  };
  for (const auto [text, colour] :
       {Case{"0", 0}, Case{"-1", -1}, Case{"16777215", 0xFFFFFF}, Case{"&HFFFFFF", 0xFFFFFF}, Case{"&hFFFFFFFF", -1},
        Case{"0xFF00", 0xFF00}, Case{"0X1", 1}, Case{"4294967295", -1}, Case{"-2147483648", INT32_MIN}}) {
    EXPECT_EQ(fx_cli::read_colour("--color", text), colour) << text;
  }
  // The near misses: nine hex digits, a prefix with no digits after it, one past each end of the
  // range (4294967296 is 2^32, -2147483649 is one below the lowest 32-bit number), a sign after
  // the prefix, a leading space and an empty value.
  for (const char* text : {"red", "&H123456789", "0x", "&H", "4294967296", "-2147483649", "0x-1", " 1", ""}) {
    EXPECT_THROW(fx_cli::read_colour("--color", text), UsageError) << text;
  }
}

// A seed is unsigned, so unlike a colour it has no negative spelling: -1 is refused here, while
// 4294967295 gives the same 32 bits. Both ends of the range are tried, and the first number beyond
// the upper one.
TEST(FxCommandLine, Seeds) {
  EXPECT_EQ(fx_cli::read_seed("--seed", "0"), 0u);
  EXPECT_EQ(fx_cli::read_seed("--seed", "4294967295"), 0xFFFFFFFFu);
  EXPECT_EQ(fx_cli::read_seed("--seed", "0x40000000"), 0x40000000u);
  for (const char* text : {"-1", "4294967296", "0x123456789", "1.5", ""}) {
    EXPECT_THROW(fx_cli::read_seed("--seed", text), UsageError) << text;
  }
}

// Help wins over whatever else is missing: the first line has no member, and the second names no
// files, which without -h would be refused.
TEST(FxCommandLine, HelpAnywhere) {
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"rotate", "--angle", "5", "-h"}).help);
}

// The message of the UsageError the parser throws on `words`; nothing when it accepts them.
std::optional<std::string> refusal(const std::vector<std::string_view>& words) {
  // Only a UsageError counts as a refusal. Any other exception passes through and fails the test,
  // so a crash in the parser can't be mistaken for a proper message.
  try {
    parse_fx_command(words);
  } catch (const UsageError& error) {
    return error.what();
  }
  return std::nullopt;
}

// The parser refuses `words` with `message`.
void expect_refused(const std::vector<std::string_view>& words, std::string_view message) {
  // Both failures are non-fatal, so a table of cases runs to its end and reports each wrong
  // message with the command line that gave it.
  const auto refused = refusal(words);
  if (!refused) {
    ADD_FAILURE() << joined(words) << ": accepted";
  } else {
    EXPECT_EQ(*refused, message) << joined(words);
  }
}

TEST(FxCommandLine, RefusesWordsItCannotPlace) {
  // Each row has one thing wrong, so the expected message doesn't depend on the order in which the
  // parser makes its checks. The last rows hold pal and incpal to their own options: --seed
  // belongs to incpal alone of the two, --color to pal alone.
  const struct {
    std::vector<std::string_view> words;
    std::string_view message;
  } cases[] = {
      {{}, "no member given (try --help)"},
      {{"turn", "--angle", "5", "a", "b"}, "unknown member 'turn' (try --help)"},
      {{"rotate", "a", "b"}, "rotate needs --angle"},
      {{"rotate", "--angle", "5", "a"}, "rotate needs an input and an output file"},
      {{"rotate", "--angle", "5", "a", "b", "c"}, "too many file names: 'c'"},
      {{"rotate", "--angle"}, "option --angle needs a value"},
      {{"rotate", "--angle", "5", "--zoom", "2", "a", "b"}, "unknown option '--zoom' for rotate"},
      {{"rotate", "--angle", "5", "--aa=1", "a", "b"}, "option --aa is a switch and takes no value (given '--aa=1')"},
      {{"rotate", "--angle", "5", "a", ""}, "empty file name"},
      {{"rotate", "--angle", "5", "", "b"}, "empty file name"},
      {{"pal", "a", "b"}, "pal needs --op"},
      {{"pal", "--op", "1", "--seed", "5", "a", "b"}, "unknown option '--seed' for pal"},
      {{"incpal", "--op", "1", "--color", "5", "a", "b"}, "unknown option '--color' for incpal"},
      {{"incpal", "--amount", "3", "a", "b"}, "incpal needs --op"},
  };
  for (const auto& [words, message] : cases) expect_refused(words, message);
}

// Each option with the values it refuses: the message names the option, quotes the value
// and says what the option takes.
TEST(FxCommandLine, RefusesValuesAnOptionCannotTake) {
  constexpr std::string_view whole_16 = "a whole number from -32768 to 32767";
  constexpr std::string_view colour_number = "a colour number (decimal, 0x or &H and up to eight hex digits)";
  constexpr std::string_view finite_number = "a finite decimal number";
  // The words in `before` supply whatever else the member requires, so the tested value is the
  // only thing to object to. Many values sit just past a limit, such as 32768 and -32769 for a
  // 16-bit number; 1e400 is well formed but too large for a double.
  const struct {
    std::vector<std::string_view> before;  // the words up to the option
    std::string_view option;
    std::vector<std::string_view> values;
    std::string_view takes;
  } cases[] = {
      {{"rotate"}, "--angle", {"4.5", "32768", "-32769", "", "5x"}, whole_16},
      {{"rotate", "--angle", "5"}, "--color", {"red", "&H123456789", "4294967296"}, colour_number},
      {{"rotate", "--angle", "5"}, "--back-color", {"black"}, colour_number},
      {{"rotate", "--angle", "5"}, "--cx", {"1,5", "nan", "1e400"}, finite_number},
      {{"rotate", "--angle", "5"}, "--cy", {"inf", "-infinity"}, finite_number},
      {{"rotate", "--angle", "5"}, "--source", {"work"}, "initial or undo"},
      {{"pal"}, "--op", {"1.5", "2147483648"}, "a whole number from -2147483648 to 2147483647"},
      {{"pal", "--op", "1"}, "--amount", {"32768", "-32769"}, whole_16},
      {{"incpal", "--op", "10"}, "--seed", {"-1", "4294967296"},
       "a 32-bit seed (0 to 4294967295, or 0x and up to eight hex digits)"},
  };
  for (const auto& [before, option, values, takes] : cases) {
    for (const std::string_view value : values) {
      std::vector<std::string_view> words = before;
      // The files go in as well, so a missing name can't be the reason for the refusal. For
      // --angle and 4.5 the words become rotate --angle 4.5 a b, and the message must be: bad
      // --angle '4.5': a whole number from -32768 to 32767 expected. The quotes are put on by hand
      // here, so values that need escaping belong in the next test.
      words.insert(words.end(), {option, value, "a", "b"});
      expect_refused(words, "bad " + std::string(option) + " '" + std::string(value) + "': " + std::string(takes) +
                                " expected");
    }
  }
}

// Whatever the user typed comes back quoted, so the message stays one line.
TEST(FxCommandLine, MessagesQuoteWhatWasTyped) {
  struct Case {
    std::vector<std::string_view> words;
    std::string quoted;
  };
  // The words hold real control characters, while the expected text holds their escapes: "5\n6" is
  // three characters, and '5\\n6' shows a backslash and an n in place of the line break. A quote
  // inside a word is escaped too, so that it can't be taken for the closing one.
  const Case cases[] = {
      {{"rotate", "--angle", "5\n6", "a", "b"}, "'5\\n6'"},
      {{"rotate", "--angle", "5", "--cx=1\r\n", "a", "b"}, "'1\\r\\n'"},
      {{"rot\nate", "a", "b"}, "'rot\\nate'"},
      {{"rotate", "--angle", "5", "--x\ty", "a", "b"}, "'--x\\ty'"},
      {{"rotate", "--angle", "5", "--aa=\x01", "a", "b"}, "'--aa=\\x01'"},
      {{"rotate", "--angle", "5", "--source", "it's", "a", "b"}, "'it\\'s'"},
  };
  for (const auto& [words, quoted] : cases) {
    const auto message = refusal(words);
    if (!message) {
      ADD_FAILURE() << joined(words) << ": accepted";
      // Goes on to the next case, because the checks below read the message, which is empty when
      // the words were accepted.
      continue;
    }
    EXPECT_EQ(message->find_first_of("\r\n"), std::string::npos) << *message;
    // Looks for the quoted word only, so the wording around it can change without touching this
    // table; the exact messages are held by the tests above.
    EXPECT_NE(message->find(quoted), std::string::npos) << "expected " << quoted << " in: " << *message;
  }
}

using MemberCall = std::function<void(effects::PictureEngine&)>;

// A command line before its files, the background it sets and the member it stands for.
struct MemberCase {
  // Owned strings rather than views, because the file paths made at run time are added to a copy
  // of them. `back` must repeat what --back-color says in the words, or be 0 when they don't give
  // it: nothing checks that the two agree.
  std::vector<std::string> words;
  std::uint32_t back;
  MemberCall call;
};

// The work buffer of an engine bound to `input` (background `back`) after `call`.
std::vector<std::uint8_t> member_result(const bitmap::Picture& input, std::uint32_t back, const MemberCall& call) {
  // Each call builds a new engine, so nothing a member leaves behind can reach the next case. The
  // program and the box are declared before the engine and so outlive it.
  FakeProgram program;
  FakeBox box(input.width, input.height, input.pixels);
  box.background = back;
  effects::PictureEngine engine(program);
  engine.bind(box);
  call(engine);
  const auto work = engine.store().buffer(effects::BufferIndex::WorkBuffer);
  // Copied out, because the engine that holds the buffer is gone once the function returns.
  return {work.begin(), work.end()};
}

// Gives each test a folder of its own and runs the command in process, with its output and error
// streams caught in strings. Tests write their input there, call run, then look at the exit code,
// the streams and the files left in the folder.
class FxRun : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Named after the test, so that tests of this fixture running at the same time don't share
    // files.
    directory_ = std::filesystem::path(testing::TempDir()) / (std::string("fx_run_") + test->name());
    // A run that was cut short never reached TearDown. Its leftovers would upset the tests that
    // count the files in the folder, so they go first.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string path(const char* name) const { return (directory_ / name).string(); }

  int run(std::vector<std::string> words) {
    // The views point into `words`, which is this function's own copy and lives until the command
    // has returned.
    std::vector<std::string_view> views(words.begin(), words.end());
    // Emptied before each run, so that out_ and err_ hold the text of the latest run only.
    out_.str("");
    err_.str("");
    return fx_cli::run_fx(views, out_, err_);
  }

  // The reader throws on a file it can't read, so call this only after a run that should have
  // written one. All four bytes of each pixel come back, and comparisons therefore cover the
  // fourth byte as well as the colours.
  std::vector<std::uint8_t> output_pixels(const char* name) const { return fx_cli::read_bmp_file(path(name)).pixels; }

  std::string text_of(const std::string& file) const {
    // Binary mode keeps line endings as they are on disk. A file that doesn't exist gives an empty
    // string, so a comparison with "kept" also fails when the output was deleted.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::size_t files_in_directory() const {
    // Counts the entries directly in the folder, subfolders included as one each. A temporary file
    // left behind by the command shows up as one too many.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(directory_), {}));
  }

  // Each case's command on `input` gives, with nothing on the error stream, the work
  // buffer its member gives on a box of the case's background.
  void expect_members_match(const bitmap::Picture& input, std::span<const MemberCase> cases) {
    // The input is written once for all cases, while out.bmp is replaced by each. The command
    // reads the picture back from the file and the engine gets it straight from memory, so the
    // comparison also covers reading and writing the BMP.
    fx_cli::write_file_replacing(path("in.bmp"), bitmap::encode_bmp(input, bitmap::BmpDepth::bits32));
    for (const auto& [options, back, call] : cases) {
      std::vector<std::string> words = options;
      words.push_back(path("in.bmp"));
      words.push_back(path("out.bmp"));
      // Ends the helper at the first command that fails, since out.bmp would then be missing or
      // still hold the previous case's picture.
      ASSERT_EQ(run(words), 0) << words[0] << ": " << err_.str();
      EXPECT_EQ(output_pixels("out.bmp"), member_result(input, back, call))
          << words[0] << " " << words[1] << " " << words[2];
      EXPECT_TRUE(err_.str().empty());
    }
  }

  std::filesystem::path directory_;
  std::ostringstream out_;
  std::ostringstream err_;
};


// Every member with its options gives what the engine's member gives with the same
// arguments on a box of the same background.
TEST_F(FxRun, MembersRunAsTheEngineMembersDoWithTheSameArguments) {
  // Where the words leave an option out, the call leaves the argument out, which holds the
  // command's defaults to the member's. Of the less obvious rows: 1e-400 is too small for a double
  // and reads as 0, -.5e1 is -5, and incpal with the seed 0x40000000 must equal plain pal Noise,
  // because those are the bits of pal's seed 2.0f. Code 21 is none of the listed ones and must
  // still run without an error.
  const MemberCase cases[] = {
      {{"rotate", "--angle", "33", "--aa", "--source", "undo", "--color", "&H00FF00", "--cx", "4.5", "--cy", "2"}, 0,
       [](auto& engine) { engine.ASM_Rotate(33, true, false, 0x00FF00, 4.5, 2.0); }},
      {{"rotate", "--angle=30"}, 0, [](auto& engine) { engine.ASM_Rotate(30); }},
      {{"rotate", "--angle", "-45", "--back-color", "0x123456"}, 0x123456, [](auto& engine) { engine.ASM_Rotate(-45); }},
      {{"rotate", "--angle", "45", "--color=-7", "--back-color=255"}, 255,
       [](auto& engine) { engine.ASM_Rotate(45, false, true, -7); }},
      {{"rotate", "--angle", "20", "--cy", "1e-400", "--cx", "-.5e1"}, 0,
       [](auto& engine) { engine.ASM_Rotate(20, false, true, -1, -5.0, 0.0); }},
      {{"pal", "--op", "6", "--amount", "40"}, 0, [](auto& engine) { engine.ASM_PalEffects(effects::PaletteOp(6), 40); }},
      {{"pal", "--op=10"}, 0, [](auto& engine) { engine.ASM_PalEffects(effects::PaletteOp(10)); }},
      {{"pal", "--op", "0", "--amount=-1", "--color", "0xFF"}, 0, [](auto& engine) { engine.ASM_PalEffects(effects::PaletteOp(0), -1, 0xFF); }},
      {{"pal", "--op", "21"}, 0, [](auto& engine) { engine.ASM_PalEffects(effects::PaletteOp(21)); }},
      {{"incpal", "--op", "10", "--amount", "3"}, 0, [](auto& engine) { engine.ASM_IncrementalPalEffects(effects::PaletteOp(10), 3); }},
      {{"incpal", "--op", "10", "--seed", "0x40000000", "--back-color", "&HFFFFFF"}, 0xFFFFFF,
       [](auto& engine) { engine.ASM_PalEffects(effects::PaletteOp(10)); }},
      {{"incpal", "--op", "10", "--seed=12345"}, 0, [](auto& engine) { engine.ASM_IncrementalPalEffects(effects::PaletteOp(10), 1, 12345u); }},
      {{"incpal", "--op", "19"}, 0, [](auto& engine) { engine.ASM_IncrementalPalEffects(effects::PaletteOp(19)); }},
  };
  expect_members_match({9, 6, random_picture(9, 6, 21)}, cases);
}

TEST_F(FxRun, PixelColourKeyAndMagnifyRunAsTheMembersDo) {
  // The rows without --color but with --back-color show that the default of -1 reaches the box's
  // background. For colorx -1 is passed on as an ordinary colour. The factor 1.75 falls on a half
  // in tenths (17.5, which rounds to the even 18), and both 1.75 and 0.5 are exact as floats, so
  // the command and the direct call start from the same number.
  const MemberCase cases[] = {
      {{"pixel", "--op", "0", "--amount", "8"}, 0, [](auto& engine) { engine.ASM_PixelEffects(effects::PixelOp(0), 8); }},
      {{"pixel", "--op=5", "--amount=2", "--color", "&H00FF00"}, 0,
       [](auto& engine) { engine.ASM_PixelEffects(effects::PixelOp(5), 2, 0x00FF00); }},
      {{"pixel", "--op", "3", "--amount", "-4", "--back-color", "0x123456"}, 0x123456,
       [](auto& engine) { engine.ASM_PixelEffects(effects::PixelOp(3), -4); }},
      {{"pixel", "--op", "1", "--back-color", "0x123456"}, 0x123456, [](auto& engine) { engine.ASM_PixelEffects(effects::PixelOp(1)); }},
      {{"colorx", "--op", "9", "--color", "0xFFFFFF", "--amount", "2", "--cx", "3.5", "--cy", "2"}, 0,
       [](auto& engine) { engine.ASM_ColorXEffects(effects::ColourKeyOp(9), 0xFFFFFF, 2, 3.5, 2.0); }},
      {{"colorx", "--op", "3", "--color", "-1", "--amount", "3"}, 0,
       [](auto& engine) { engine.ASM_ColorXEffects(effects::ColourKeyOp(3), -1, 3); }},
      {{"magnify", "--factor", "1.75", "--aa", "--cx", "4", "--cy", "3.5", "--color", "255"}, 0,
       [](auto& engine) { engine.ASM_Magnify(1.75f, 4.0, 3.5, true, 255); }},
      {{"magnify", "--factor", "0.5", "--back-color", "&HFF"}, 0xFF, [](auto& engine) { engine.ASM_Magnify(0.5f); }},
  };
  expect_members_match({11, 8, random_picture(11, 8, 24)}, cases);
}

TEST_F(FxRun, SpeckleTakesItsPlacesFromTheRandFile) {
  const bitmap::Picture input{4, 4, std::vector<std::uint8_t>(64, 0)};
  fx_cli::write_file_replacing(path("in.bmp"), bitmap::encode_bmp(input, bitmap::BmpDepth::bits32));
  {
    std::ofstream places(path("places.txt"));
    // The default amount of 1 asks for 20 dots, and each takes two fractions, x then y. Even dots
    // write 0 and 0, odd ones 0.375 and 0.625, so the 20 dots fall on just two pixels. Tabs,
    // spaces and line breaks are mixed because any whitespace may separate the numbers.
    for (int dot = 0; dot < 20; ++dot) places << (dot % 2 ? "0.375 0.625\n" : "0\t0 ");
  }
  ASSERT_EQ(run({"colorx", "--op", "0", "--color", "&HFFFFFF", "--rand", path("places.txt"), path("in.bmp"),
                 path("out.bmp")}),
            0)
      << err_.str();
  const auto pixels = output_pixels("out.bmp");
  std::vector<std::string> white;
  // Goes through the rows from 4 down to 1, which is why 2,4 comes before 1,1 in the expected
  // list. The input is all zero, so a white pixel can only be a dot. Both coordinates end in a
  // half before rounding and go to the even neighbour: 2.5 to 2, 3.5 to 4.
  for (int y = 4; y >= 1; --y) {
    for (int x = 1; x <= 4; ++x) {
      if (rgb_at(pixels, 4, x, y) == 0xFFFFFF) white.push_back(std::to_string(x) + "," + std::to_string(y));
    }
  }
  EXPECT_EQ(white, (std::vector<std::string>{"2,4", "1,1"})) << "0.375 x 4 + 1 = 2.5 rounds to 2, 0.625 x 4 + 1 to 4";

  struct Case {
    const char* contents;
    const char* amount;
  };
  // The first file is valid but holds one pair where 20 are needed. The others ask for no dots at
  // all (amount 0) and must still be refused for their contents: 1 lies outside the range, since a
  // fraction must be below it, and -0.1, nan, a word and a number with a letter stuck to it are no
  // better.
  for (const auto [contents, amount] : {Case{"0.5 0.5", "1"}, Case{"0.5 1", "0"}, Case{"0.5 -0.1", "0"},
                                        Case{"0.5 nan", "0"}, Case{"half", "0"}, Case{"0.5 0.5x", "0"}}) {
    {
      // The unnamed streams close at the end of their statements, so both files are complete on
      // disk before the command runs.
      std::ofstream(path("bad.txt")) << contents;
      std::ofstream(path("out.bmp")) << "kept";
    }
    EXPECT_EQ(run({"colorx", "--op", "0", "--color", "0", "--amount", amount, "--rand", path("bad.txt"), path("in.bmp"),
                   path("out.bmp")}),
              1)
        << contents;
    EXPECT_EQ(text_of(path("out.bmp")), "kept") << contents;
  }
  EXPECT_EQ(run({"colorx", "--op", "0", "--color", "0", "--rand", path("none.txt"), path("in.bmp"), path("out.bmp")}), 1);
}

// After a full turn the output must equal the input in every byte, so this run also shows that a
// picture gets through the reader, the engine and the writer unharmed. The two files counted at
// the end are in.bmp and out.bmp.
TEST_F(FxRun, FullTurnWritesThePictureUnchanged) {
  const bitmap::Picture input{4, 3, random_picture(4, 3, 22)};
  fx_cli::write_file_replacing(path("in.bmp"), bitmap::encode_bmp(input, bitmap::BmpDepth::bits32));
  ASSERT_EQ(run({"rotate", "--angle", "360", path("in.bmp"), path("out.bmp")}), 0) << err_.str();
  EXPECT_EQ(output_pixels("out.bmp"), input.pixels);
  EXPECT_EQ(files_in_directory(), 2u) << "no partial file left behind";
}

TEST_F(FxRun, ErrorsGiveOneLineAndLeaveTheOutputAlone) {
  const bitmap::Picture input{4, 3, random_picture(4, 3, 23)};
  fx_cli::write_file_replacing(path("in.bmp"), bitmap::encode_bmp(input, bitmap::BmpDepth::bits32));
  {
    std::ofstream(path("text.bmp")) << "not a picture";
    std::ofstream(path("out.bmp")) << "kept";
  }
  struct Case {
    std::vector<std::string> words;
    int code;
  };
  // Status 1 is for files, 2 for the command line, 3 for a member's overflow. The overflow rows go
  // just past their limits: 32408 + 360 is 32768, one more than 16 bits hold; 1639 x 20 is 32780,
  // while 1638 x 20 would still fit; 3e8 x 10 is beyond 2^31 - 1. A factor of nan never reaches
  // the member, hence 2. The last row has a line break in a file name, which must not split the
  // message.
  const Case cases[] = {
      {{"rotate", "--angle", "5", path("missing.bmp"), path("out.bmp")}, 1},
      {{"rotate", "--angle", "5", path("text.bmp"), path("out.bmp")}, 1},
      {{"rotate", "--angle", "5", path("in.bmp"), path("no-such-folder/out.bmp")}, 1},
      {{"rotate", "--angle", "32408", path("in.bmp"), path("out.bmp")}, 3},
      {{"rotate", "--angle", "32767", path("in.bmp"), path("out.bmp")}, 3},
      {{"colorx", "--op", "0", "--color", "0", "--amount", "1639", path("in.bmp"), path("out.bmp")}, 3},
      {{"magnify", "--factor", "1e300", path("in.bmp"), path("out.bmp")}, 3},
      {{"magnify", "--factor", "3e8", path("in.bmp"), path("out.bmp")}, 3},
      {{"magnify", "--factor", "nan", path("in.bmp"), path("out.bmp")}, 2},
      {{"colorx", "--op", "0", path("in.bmp"), path("out.bmp")}, 2},
      {{"pixel", "--amount", "2", path("in.bmp"), path("out.bmp")}, 2},
      {{"pixel", "--op", "1", "--amount", "32768", path("in.bmp"), path("out.bmp")}, 2},
      {{"rotate", "--angle", "five", path("in.bmp"), path("out.bmp")}, 2},
      {{"rotate", "--angle", "5", path("in.bmp"), ""}, 2},
      {{"rotate", "--angle", "5", path("missing\n.bmp"), path("out.bmp")}, 1},
  };
  for (const auto& [words, code] : cases) {
    // The label reads words 2 and 3, so each row needs at least four words.
    EXPECT_EQ(run(words), code) << words[2] << " " << words[3];
    const std::string message = err_.str();
    // The first line break must be the last character. An empty message would pass this check,
    // because size() - 1 then wraps round to npos; the prefix check below is what fails on it.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
    EXPECT_EQ(message.rfind("vortelo-fx: ", 0), 0u) << message;
    EXPECT_EQ(text_of(path("out.bmp")), "kept");
  }
  // The three are in.bmp, text.bmp and out.bmp, the last still with its old contents.
  EXPECT_EQ(files_in_directory(), 3u) << "no partial file left behind";
}

// The whole --help text, byte for byte: outside scripts and users read it.
const std::string expected_help = R"(Usage: vortelo-fx MEMBER [options] INPUT.bmp OUTPUT.bmp
       vortelo-fx rotate --angle DEGREES [--aa] [--source initial|undo] [--color C] [--cx X] [--cy Y] IN OUT
       vortelo-fx pixel --op N [--amount N] [--color C] IN OUT
       vortelo-fx colorx --op N --color C [--amount N] [--cx X] [--cy Y] [--rand FILE] IN OUT
       vortelo-fx magnify --factor F [--cx X] [--cy Y] [--aa] [--color C] IN OUT
       vortelo-fx pal --op N [--amount N] [--color C] IN OUT
       vortelo-fx incpal --op N [--amount N] [--seed S] IN OUT
       vortelo-fx --help

Binds INPUT (a 24- or 32-bit BMP file, bottom-up or top-down) to a picture-effects
engine through an in-memory picture box, so that all three buffers hold the
picture, runs one member on it and writes the work buffer to OUTPUT as a 32-bit
BMP file.

rotate: ASM_Rotate, turning the picture clockwise on the screen.
  --angle DEGREES          whole degrees, -32768 to 32767 (required; 0 does nothing);
                           from 32408 up the member's Angle + 360 overflows (status 3)
  --aa                     bilinear sampling (default: nearest pixel)
  --source initial|undo    picture to turn: the initial or the undo buffer (default: initial)
  --color COLOUR           fill colour; negative means the box's background (default: -1)
  --cx X                   centre column, 1 is the leftmost (default: width \ 2)
  --cy Y                   centre row, 0 is the top row (default: height \ 2)
                           X and Y: finite decimal numbers (2, -0.5, 1e3); values too
                           small to tell from 0 read as 0

pixel: ASM_PixelEffects, neighbourhood effects from the undo buffer.
  --op N                   0 Average, 1 Edges, 2 Relief, 3 RowWave, 4 Emboss, 5 Swirl;
                           any other whole number changes no pixel (required)
  --amount N               -32768 to 32767 (default: 1): Average's neighbours (1, 2, 4
                           or 8), RowWave's amplitude, Swirl's turn (1, 2, 4, else full)
  --color COLOUR           colour of Edges, Relief, Emboss and Swirl; negative means the
                           box's background (default: -1)

colorx: ASM_ColorXEffects, drawing with a colour or spreading a key colour in the work buffer.
  --op N                   0 Speckle, 1 HorizontalLines, 2 VerticalLines, 3 DotGrid,
                           4 KeyGlow, 5-8 TrailUp, TrailDown, TrailLeft, TrailRight,
                           9 RingBurst; other whole numbers change nothing (required)
  --color COLOUR           drawing and key colour, taken as it is (required)
  --amount N               -32768 to 32767 (default: 1): dots / 20, line spacing, reach,
                           rings / 24; Speckle's N x 20 beyond 32767 overflows (status 3)
  --cx X                   RingBurst's centre column, 1 is the leftmost (default: width \ 2)
  --cy Y                   RingBurst's centre row, 0 is the top row (default: height \ 2)
  --rand FILE              Speckle's places: whitespace-separated fractions 0 <= f < 1,
                           two a dot, x then y (default: the generator seeded from the
                           time of day)

magnify: ASM_Magnify, scaling the undo buffer about a fixed point.
  --factor F               scale, used in tenths rounded halves to even: 2 doubles, 0.5
                           halves, 1.25 is 1.2 (required); F x 10 beyond -2^31..2^31 - 1
                           overflows (status 3)
  --cx X                   fixed column, 1 is the leftmost (default: width \ 2)
  --cy Y                   fixed row, 0 is the top row (default: height \ 2)
  --aa                     bilinear sampling (default: nearest pixel)
  --color COLOUR           fill colour; negative means the box's background (default: -1)
                           F, X and Y: finite decimal numbers

pal: ASM_PalEffects, changing the colours pixel by pixel (Noise with the seed 2.0f).
  --op N                   operation code, a whole 32-bit number (required):
                           0 RedUp 1 RedDown 2 GreenUp 3 GreenDown 4 BlueUp 5 BlueDown
                           6 Brighten 7 Darken 8 AddWrap 9 SubtractWrap 10 Noise
                           11 Invert 12 Greyscale 13 DarkToBlack 14 LightToWhite
                           15 BlackToWhite 16 WhiteToBlack 17 NonWhiteToBlack
                           18 NonBlackToWhite 19 TwoTone; any other changes nothing
  --amount N               the step of codes 0 to 9 (meant as 0 to 255) and the spread
                           of Noise, -32768 to 32767 (default: 1)
  --color COLOUR           stored only; negative means the box's background (default: -1)

incpal: ASM_IncrementalPalEffects, as pal with the box's background colour and a Noise seed
of its own, the same on every run.
  --op N                   operation code, a whole 32-bit number (required):
                           0 RedUp 1 RedDown 2 GreenUp 3 GreenDown 4 BlueUp 5 BlueDown
                           6 Brighten 7 Darken 8 AddWrap 9 SubtractWrap 10 Noise
                           11 Invert 12 Greyscale 13 DarkToBlack 14 LightToWhite
                           15 BlackToWhite 16 WhiteToBlack 17 NonWhiteToBlack
                           18 NonBlackToWhite 19 TwoTone; any other changes nothing
  --amount N               the step of codes 0 to 9 (meant as 0 to 255) and the spread
                           of Noise, -32768 to 32767 (default: 1)
  --seed S                 the noise generator's 32-bit seed instead of the member's own,
                           0 to 4294967295 or 0x and up to eight hex digits

Every member:
  --back-color COLOUR      the box's background colour, which a negative --color
                           stands for (default: 0, black)

Colours are colour numbers, red in the low byte: decimal, 0x or &H and up to eight
hex digits (&HFFFFFF is white). Options take their value as the next word or after
'=' (--angle=45); switches such as --aa take none; "--" ends the options.
On an error vortelo-fx prints one line and exits with 1 (bad input or a file that
cannot be read or written), 2 (bad command line) or 3 (the member's own overflow
error); OUTPUT is then left as it was.
)";

// A change to the help has to be made in expected_help as well. Both spellings must print it on
// the output stream with status 0 and nothing on the error stream, and the library function must
// return the same text.
TEST_F(FxRun, HelpIsTheWholeTextAsUsersKnowIt) {
  for (const char* word : {"--help", "-h"}) {
    ASSERT_EQ(run({word}), 0) << word;
    EXPECT_EQ(out_.str(), expected_help) << word;
    EXPECT_TRUE(err_.str().empty()) << word;
  }
  EXPECT_EQ(fx_cli::fx_help_text(), expected_help);
}

TEST_F(FxRun, HelpGivesTheRangesTheParserAccepts) {
  ASSERT_EQ(run({"--help"}), 0);
  const std::string help = out_.str();
  for (const char* text : {"rotate", "--angle", "--aa", "--source", "--color", "--cx", "--cy", "--back-color", "pal --op",
                           "incpal --op", "--amount", "--seed", "19 TwoTone",
                           "-32768 to 32767", "finite decimal numbers", "3 (the member's own overflow"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
  // 32407 is the largest angle that doesn't overflow (32407 + 360 = 32767), but the parser takes
  // higher ones and leaves the error to the member. The help must therefore not give it as the
  // limit.
  EXPECT_EQ(help.find("32407"), std::string::npos) << "the parser accepts up to 32767";
}

// A 1 x 1 picture followed by more than a gibibyte (a sparse file): only its headers and
// its one row are read.
TEST_F(FxRun, ReadsOnlyWhatThePictureNeeds) {
  const bitmap::Picture input{1, 1, {10, 20, 30, 40}};
  fx_cli::write_file_replacing(path("in.bmp"), bitmap::encode_bmp(input, bitmap::BmpDepth::bits32));
  // Grows the file to 2^30 + 4096 bytes. The added bytes read as zeros and the headers still
  // describe one pixel, so the picture must come out the same, first from the reader alone and
  // then through the whole command.
  std::filesystem::resize_file(path("in.bmp"), (std::uintmax_t{1} << 30) + 4096);
  EXPECT_EQ(fx_cli::read_bmp_file(path("in.bmp")).pixels, input.pixels);
  ASSERT_EQ(run({"rotate", "--angle", "360", path("in.bmp"), path("out.bmp")}), 0) << err_.str();
  EXPECT_EQ(output_pixels("out.bmp"), input.pixels);
}

#ifndef _WIN32
// Writing the output touches nothing else in its folder: a link and a file beside it stay
// as they were, and no temporary file is left behind, whether the write succeeds or fails.
// (Which temporary names are passed over is the file replacing's own test.)
TEST_F(FxRun, LeavesEverythingElseInTheFolderAsItWas) {
  const bitmap::Picture input{3, 2, random_picture(3, 2, 24)};
  fx_cli::write_file_replacing(path("in.bmp"), bitmap::encode_bmp(input, bitmap::BmpDepth::bits32));
  std::ofstream(path("precious")) << "precious";
  // Gives the folder a link whose target would show the damage: anything written through it would
  // change the text in `precious`.
  std::filesystem::create_symlink(path("precious"), path("link"));

  ASSERT_EQ(run({"rotate", "--angle", "360", path("in.bmp"), path("out.bmp")}), 0) << err_.str();
  EXPECT_EQ(output_pixels("out.bmp"), input.pixels);
  EXPECT_EQ(text_of(path("precious")), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(path("link")));
  EXPECT_EQ(files_in_directory(), 4u) << "in.bmp, out.bmp, precious and link only";

  // A folder cannot be replaced by a file: the write fails and leaves the folder in place.
  std::filesystem::create_directory(path("folder.bmp"));
  // Counted after the folder is made, so the number includes it and any difference after the
  // failed run comes from the command.
  const std::size_t files = files_in_directory();
  EXPECT_EQ(run({"rotate", "--angle", "360", path("in.bmp"), path("folder.bmp")}), 1);
  EXPECT_TRUE(std::filesystem::is_directory(path("folder.bmp")));
  EXPECT_EQ(files_in_directory(), files) << "no temporary file left behind";
}
#endif

}  // namespace
}  // namespace effects_test
