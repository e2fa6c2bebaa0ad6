// vortelo-fx colorx: ASM_ColorXEffects.
#include <array>
#include <charconv>
#include <chrono>
#include <ctime>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "effects/cli/file_io.h"
#include "effects/cli/fx_member.h"
#include "effects/cli/option_values.h"
#include "effects/portable/engine/dot_places.h"
#include "runtime/portable/random.h"

namespace fx_cli {

namespace {

constexpr std::array options{OptionRule{"--op", true}, OptionRule{"--color", true}, OptionRule{"--amount", true},
                             OptionRule{"--cx", true}, OptionRule{"--cy", true}, OptionRule{"--rand", true}};

// Enough for the most dots a call can draw (1638 x 20, two fractions each) written out
// at full precision.
constexpr std::uintmax_t max_rand_bytes = std::uintmax_t{16} << 20;

// The fractions of a --rand file, in order, in place of the forms runtime's generator;
// the file is the seed, so re-seeding does nothing.
class FileFractions final : public effects::SpeckleRandom {
 public:
  explicit FileFractions(const std::filesystem::path& path) : path_(path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw FileError("cannot read " + in_quotes(path.string()));
    if (size > max_rand_bytes) throw FileError(in_quotes(path.string()) + " is too large for a --rand file");
    std::ifstream in(path, std::ios::binary);
    std::string word;
    while (in >> word) values_.push_back(fraction(word));
    if (!in.eof()) throw FileError("cannot read " + in_quotes(path.string()));
  }

  void reseed() override {}

  double next() override {
    if (used_ == values_.size()) {
      throw FileError(in_quotes(path_.string()) + " holds " + std::to_string(values_.size()) +
                      " fractions; Speckle needs two a dot, 20 dots for each of --amount");
    }
    return values_[used_++];
  }

 private:
  double fraction(const std::string& word) const {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !(value >= 0 && value < 1)) {
      throw FileError("bad fraction " + in_quotes(word) + " in " + in_quotes(path_.string()) + ": 0 <= f < 1 expected");
    }
    return value;
  }

  std::filesystem::path path_;
  std::vector<double> values_;
  std::size_t used_ = 0;
};

// Without --rand: the forms runtime's shared generator, re-seeded as the class does it,
// from the seconds since local midnight with hundredths.
double seconds_since_local_midnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  const std::tm* local = std::localtime(&whole);
  if (!local) return 0;
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return local->tm_hour * 3600.0 + local->tm_min * 60.0 + local->tm_sec + static_cast<double>(milliseconds / 10) / 100.0;
}

void reseed_from_local_time() { runtime::shared_random().reseed(seconds_since_local_midnight()); }

// The engine takes its places from `places` while this lives.
class UsedPlaces {
 public:
  UsedPlaces(effects::PictureEngine& engine, effects::SpeckleRandom& places) : engine_(engine) {
    engine_.dot_places(&places);
  }
  ~UsedPlaces() { engine_.dot_places(nullptr); }
  UsedPlaces(const UsedPlaces&) = delete;
  UsedPlaces& operator=(const UsedPlaces&) = delete;

 private:
  effects::PictureEngine& engine_;
};

MemberCall prepare(const MemberOptions& given) {
  const std::int32_t op = read_int32("--op", given.required("--op", "colorx"));
  const std::int32_t colour = read_colour("--color", given.required("--color", "colorx"));
  const std::int16_t amount = given.read_or("--amount", read_int16, 1);
  const std::optional<double> centre_x = given.read_if("--cx", read_finite_number);
  const std::optional<double> centre_y = given.read_if("--cy", read_finite_number);
  std::optional<std::string> rand_file;
  if (const auto file = given.value("--rand")) {
    if (file->empty()) throw UsageError("empty --rand file name");
    rand_file = std::string(*file);
  }
  return [=](effects::PictureEngine& engine) {
    if (!rand_file) {
      effects::SharedGeneratorPlaces places(reseed_from_local_time);
      const UsedPlaces in_use(engine, places);
      engine.ASM_ColorXEffects(op, colour, amount, centre_x, centre_y);
      return;
    }
    FileFractions fractions(*rand_file);
    const UsedPlaces in_use(engine, fractions);
    engine.ASM_ColorXEffects(op, colour, amount, centre_x, centre_y);
  };
}

}  // namespace

extern const FxMember colorx_member{
    "colorx",
    "--op N --color C [--amount N] [--cx X] [--cy Y] [--rand FILE]",
    "ASM_ColorXEffects, drawing with a colour or spreading a key colour in the work buffer.\n"
    "  --op N                   0 Speckle, 1 HorizontalLines, 2 VerticalLines, 3 DotGrid,\n"
    "                           4 KeyGlow, 5-8 TrailUp, TrailDown, TrailLeft, TrailRight,\n"
    "                           9 RingBurst; other whole numbers change nothing (required)\n"
    "  --color COLOUR           drawing and key colour, taken as it is (required)\n"
    "  --amount N               -32768 to 32767 (default: 1): dots / 20, line spacing, reach,\n"
    "                           rings / 24; Speckle's N x 20 beyond 32767 overflows (status 3)\n"
    "  --cx X                   RingBurst's centre column, 1 is the leftmost (default: width \\ 2)\n"
    "  --cy Y                   RingBurst's centre row, 0 is the top row (default: height \\ 2)\n"
    "  --rand FILE              Speckle's places: whitespace-separated fractions 0 <= f < 1,\n"
    "                           two a dot, x then y (default: the generator seeded from the\n"
    "                           time of day)\n",
    options,
    prepare,
};

}  // namespace fx_cli
