// vortelo-fx through its library: the command line, and whole runs on files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "effects/cli/file_io.h"
#include "effects/cli/fx_run.h"
#include "effects/portable/picture_engine.h"
#include "tests/native/effects/fake_picture_box.h"
#include "tests/native/effects/test_pictures.h"

namespace effects_test {
namespace {

using fx_cli::parse_fx_command;
using fx_cli::UsageError;

fx_cli::FxCommand parse(std::vector<std::string_view> words) { return parse_fx_command(words); }

TEST(FxCommandLine, ReadsEveryOptionOfRotate) {
  const auto command = parse({"rotate", "--angle", "-45", "--aa", "--source=undo", "--color", "&H00FF", "--cx", "2.5",
                              "--cy=-1e3", "in.bmp", "out.bmp"});
  const auto& r = command.rotate;
  EXPECT_FALSE(command.help);
  EXPECT_EQ(r.angle, -45);
  EXPECT_TRUE(r.anti_alias);
  EXPECT_FALSE(r.from_initial);
  EXPECT_EQ(r.colour, 0xFF);
  EXPECT_EQ(r.centre_x, 2.5);
  EXPECT_EQ(r.centre_y, -1000.0);
  EXPECT_EQ(r.input, "in.bmp");
  EXPECT_EQ(r.output, "out.bmp");
}

TEST(FxCommandLine, LeftOutOptionsKeepTheMembersDefaults) {
  const auto r = parse({"rotate", "--angle=30", "a.bmp", "b.bmp"}).rotate;
  EXPECT_FALSE(r.anti_alias);
  EXPECT_TRUE(r.from_initial);
  EXPECT_EQ(r.colour, -1);
  EXPECT_FALSE(r.centre_x.has_value());
  EXPECT_FALSE(r.centre_y.has_value());
}

TEST(FxCommandLine, ColourNumbers) {
  struct Case {
    const char* text;
    std::int32_t colour;
  };
  for (const auto [text, colour] : {Case{"0", 0}, Case{"-1", -1}, Case{"16777215", 0xFFFFFF}, Case{"&HFFFFFF", 0xFFFFFF},
                                    Case{"&hFFFFFFFF", -1}, Case{"4294967295", -1}, Case{"-2147483648", INT32_MIN}}) {
    EXPECT_EQ(parse({"rotate", "--angle", "1", "--color", text, "a", "b"}).rotate.colour, colour) << text;
  }
}

TEST(FxCommandLine, HelpAnywhere) {
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"rotate", "--angle", "5", "-h"}).help);
}

TEST(FxCommandLine, RefusesBadCommandLines) {
  const std::vector<std::vector<std::string_view>> bad = {
      {},
      {"turn", "--angle", "5", "a", "b"},
      {"rotate", "a", "b"},
      {"rotate", "--angle", "5", "a"},
      {"rotate", "--angle", "5", "a", "b", "c"},
      {"rotate", "--angle"},
      {"rotate", "--angle", "4.5", "a", "b"},
      {"rotate", "--angle", "32768", "a", "b"},
      {"rotate", "--angle", "-32769", "a", "b"},
      {"rotate", "--angle", "", "a", "b"},
      {"rotate", "--angle", "5x", "a", "b"},
      {"rotate", "--angle", "5", "--color", "red", "a", "b"},
      {"rotate", "--angle", "5", "--color", "&H123456789", "a", "b"},
      {"rotate", "--angle", "5", "--color", "4294967296", "a", "b"},
      {"rotate", "--angle", "5", "--cx", "1,5", "a", "b"},
      {"rotate", "--angle", "5", "--source", "work", "a", "b"},
      {"rotate", "--angle", "5", "--zoom", "2", "a", "b"},
  };
  for (const auto& words : bad) {
    std::string line;
    for (const auto word : words) line += std::string(word) + ' ';
    EXPECT_THROW(parse_fx_command(words), UsageError) << line;
  }
}

class FxRun : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    directory_ = std::filesystem::path(testing::TempDir()) / (std::string("fx_run_") + test->name());
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string path(const char* name) const { return (directory_ / name).string(); }

  int run(std::vector<std::string> words) {
    std::vector<std::string_view> views(words.begin(), words.end());
    out_.str("");
    err_.str("");
    return fx_cli::run_fx(views, out_, err_);
  }

  std::filesystem::path directory_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(FxRun, RotatesAsTheMemberDoesWithTheSameArguments) {
  const effects::Picture input{9, 6, random_picture(9, 6, 21)};
  fx_cli::write_file_replacing(path("in.bmp"), effects::encode_bmp32(input));

  ASSERT_EQ(run({"rotate", "--angle", "33", "--aa", "--source", "undo", "--color", "&H00FF00", "--cx", "4.5", "--cy", "2",
                 path("in.bmp"), path("out.bmp")}),
            0)
      << err_.str();
  const effects::Picture output = effects::decode_bmp(fx_cli::read_file(path("out.bmp")));

  FakeProgram program;
  FakeBox box(9, 6, input.pixels);
  box.background = 0;
  effects::PictureEngine engine(program);
  engine.bind(box);
  engine.ASM_Rotate(33, true, false, 0x00FF00, 4.5, 2.0);
  const auto work = engine.store().buffer(effects::BufferIndex::WorkBuffer);
  EXPECT_EQ(output.pixels, std::vector(work.begin(), work.end()));
  EXPECT_TRUE(err_.str().empty());
}

TEST_F(FxRun, FullTurnWritesThePictureUnchanged) {
  const effects::Picture input{4, 3, random_picture(4, 3, 22)};
  fx_cli::write_file_replacing(path("in.bmp"), effects::encode_bmp32(input));
  ASSERT_EQ(run({"rotate", "--angle", "360", path("in.bmp"), path("out.bmp")}), 0) << err_.str();
  EXPECT_EQ(effects::decode_bmp(fx_cli::read_file(path("out.bmp"))).pixels, input.pixels);
}

TEST_F(FxRun, ErrorsGiveOneLineAndLeaveTheOutputAlone) {
  const effects::Picture input{4, 3, random_picture(4, 3, 23)};
  fx_cli::write_file_replacing(path("in.bmp"), effects::encode_bmp32(input));
  {
    std::ofstream(path("text.bmp")) << "not a picture";
    std::ofstream(path("out.bmp")) << "kept";
  }
  struct Case {
    std::vector<std::string> words;
    int code;
  };
  const Case cases[] = {
      {{"rotate", "--angle", "5", path("missing.bmp"), path("out.bmp")}, 1},
      {{"rotate", "--angle", "5", path("text.bmp"), path("out.bmp")}, 1},
      {{"rotate", "--angle", "32408", path("in.bmp"), path("out.bmp")}, 1},
      {{"rotate", "--angle", "5", path("in.bmp"), path("no-such-folder/out.bmp")}, 1},
      {{"rotate", "--angle", "five", path("in.bmp"), path("out.bmp")}, 2},
  };
  for (const auto& [words, code] : cases) {
    EXPECT_EQ(run(words), code) << words[2] << " " << words[3];
    const std::string message = err_.str();
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
    EXPECT_EQ(message.rfind("vortelo-fx: ", 0), 0u) << message;
    std::ifstream kept(path("out.bmp"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_), {}), 3) << "no partial file left behind";
}

TEST_F(FxRun, HelpListsEveryOption) {
  ASSERT_EQ(run({"--help"}), 0);
  for (const char* option : {"rotate", "--angle", "--aa", "--source", "--color", "--cx", "--cy"}) {
    EXPECT_NE(out_.str().find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace effects_test
