// vortelo-fx colorx: ASM_ColorXEffects, with Speckle's places from a file when asked.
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

// Speckle's places: the --rand file's while the call runs, else the shared generator's.
MemberCall with_places(MemberCall call, const MemberOptions& given) {
  std::optional<std::string> rand_file;
  if (const auto file = given.value("--rand")) {
    if (file->empty()) throw UsageError("empty --rand file name");
    rand_file = std::string(*file);
  }
  return [call = std::move(call), rand_file](effects::PictureEngine& engine) {
    if (!rand_file) {
      effects::SharedGeneratorPlaces places(reseed_from_local_time);
      const UsedPlaces in_use(engine, places);
      call(engine);
      return;
    }
    FileFractions fractions(*rand_file);
    const UsedPlaces in_use(engine, fractions);
    call(engine);
  };
}

constexpr std::array extra_options{ExtraOption{
    {"--rand", true},
    "FILE",
    "Speckle's places: whitespace-separated fractions 0 <= f < 1,\n"
    "two a dot, x then y (default: the generator seeded from the\n"
    "time of day)",
}};

}  // namespace

extern const FxMember colorx_member{effects::members::colour_key, extra_options, with_places};

}  // namespace fx_cli
