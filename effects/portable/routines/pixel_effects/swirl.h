#pragma once
// Swirl, the pixel-effects routine's rotation whose angle grows with the distance from
// the centre (arithmetic in pixel_effects.h), and the pieces its SIMD passes share with
// the portable pass so that they compute the same doubles.
//
// The angle, and so its cosine and sine (a turn), depends on dx^2 + dy^2 alone, a whole
// number. The portable pass computes a turn once for the up to four pixels at
// (cx +- dx, cy +- dy); the SIMD passes once for every distinct dx^2 + dy^2 of the
// picture (SwirlTurns), a third as many at 512 x 512, and then map the pixels a register
// at a time. Everything here is built without SIMD flags, so the library calls and the
// mapping of the columns a SIMD pass leaves over are the very code the portable pass runs.
#include <cstdint>
#include <memory>

namespace effects {

struct SwirlSetup {
  int width;   // W >= 1
  int height;  // H >= 1
  const std::uint8_t* source;  // the undo buffer
  std::uint8_t* destination;   // the work buffer
  std::uint32_t colour;        // blue, green, red in bytes 0 to 2
  int cx;                      // W \ 2
  int cy;                      // H \ 2
  double R;                    // max(W, H)
  double k;                    // the angle at distance R
  int reach_x;                 // max(cx - 1, W - cx), the largest |x - cx|
  int reach_y;                 // max(cy - 1, H - cy)
};

SwirlSetup swirl_setup(int width, int height, const std::uint8_t* source, std::uint8_t* destination,
                       std::uint32_t colour, int amount);

// The cosine and sine of the angle at squared distance `distance_squared`, each rounded
// to a float.
struct SwirlTurn {
  float C;
  float S;
};
SwirlTurn swirl_turn(const SwirlSetup& s, double distance_squared);

// The two halves of swirl_turn, for a table that forms many angles before it turns them:
// the angle, and the cosines and sines of `count` angles rounded to floats, into C and S.
double swirl_angle(const SwirlSetup& s, double distance_squared);
void swirl_turns_of_angles(const double* angles, std::size_t count, float* C, float* S);

// The angles of a batch of squared distances, each swirl_angle's: from `count` entries of
// `distances` into `angles`. Both arrays hold swirl_batch entries, a whole number of any
// register, and a SIMD set's version may fill every register it starts.
constexpr std::size_t swirl_batch = 64;
using SwirlAngles = void (*)(const SwirlSetup& s, const std::uint32_t* distances, std::size_t count, double* angles);
void swirl_angles(const SwirlSetup& s, const std::uint32_t* distances, std::size_t count, double* angles);

// The turns of a picture's squared distances, one entry for each that occurs, in order:
// entry n holds the C and S of the n-th at turns[2n], turns[2n + 1]. Squared distance d
// occurs where bit d % 64 of occurs[d / 64] is set, and its entry is then before[d / 64]
// plus the number of set bits below it in that word. The entries of a 512 x 512 picture
// take 176 KB where one for every squared distance up to the farthest would take 1 MB,
// and stay cached while the pass reads them a row at a time.
struct SwirlTable {
  const std::uint64_t* occurs;
  const std::uint32_t* before;
  const float* turns;
};

// Copies the turns of column distances 0 to reach_x at row distance ady from `table` into
// `row`, C and S side by side.
using SwirlRowCopy = void (*)(const SwirlTable& table, int reach_x, int ady, float* row);

// Writes destination pixel (x, y) from the source point the turn (C, S) maps it to, or
// the colour where that point is not an inner pixel.
void swirl_pixel(const SwirlSetup& s, int x, int y, double C, double S);

// The portable pass over the whole picture.
void Swirl_portable(const SwirlSetup& s);

// The turns of a picture, for the SIMD passes: one for every distinct squared distance
// of its pixels (SwirlTable), computed when the table is made, and from them the turns
// of one row distance at a time. A picture whose farthest squared distance exceeds its
// pixel count (a long strip) gets no table: empty() is then true and the portable pass
// serves it.
class SwirlTurns {
 public:
  // The angles formed by `angles`, a SIMD set's batch of the same operations, and rows
  // copied by `copy_row`, for up to `band` row distances at a time.
  SwirlTurns(const SwirlSetup& s, SwirlAngles angles, SwirlRowCopy copy_row, int band);
  ~SwirlTurns();
  SwirlTurns(const SwirlTurns&) = delete;
  SwirlTurns& operator=(const SwirlTurns&) = delete;

  bool empty() const;

  // The turns of column distances 0 to max(cx - 1, W - cx) at row distances first to
  // first + count - 1 (count at most the band), C and S side by side: those of column
  // distance adx at row distance first + r at [r * stride() + 2 adx] and the float after
  // it. The rows stay until the next call.
  const float* rows(int first, int count);
  std::size_t stride() const;

 private:
  // Out of line, as every member is, so that no SIMD file compiles their code.
  int reach_x_;
  SwirlRowCopy copy_row_;
  std::unique_ptr<std::uint64_t[]> occurs_;
  std::unique_ptr<std::uint32_t[]> before_;
  std::unique_ptr<float[]> turns_;
  std::unique_ptr<float[]> rows_;
};

}  // namespace effects
