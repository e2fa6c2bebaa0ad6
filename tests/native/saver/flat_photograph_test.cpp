/*
 * Checks when one_colour_everywhere reports that the monitors' parts of a photograph all show a
 * single colour. Each case starts from a teal 30 x 10 photograph, changes some pixels through a
 * function in the table and compares the answer for a list of monitor areas. The last test passes
 * pictures whose byte count or size rules out an answer of true.
 */
#include "saver/portable/flat_photograph.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace saver {
namespace {

// A photograph of one colour, with a few pixels changed.
struct Photograph {
  int width;
  int height;
  std::vector<std::uint8_t> bytes;

  Photograph(int w, int h, std::uint32_t bgr) : width(w), height(h), bytes(std::size_t(w) * h * 4) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) set(x, y, bgr);
    }
  }
  // The low byte of the colour number goes first in memory. The fourth byte stays 0 unless a test
  // sets it to show that it plays no part in the comparison.
  void set(int x, int y, std::uint32_t bgr, std::uint8_t fourth = 0) {
    std::uint8_t* pixel = &bytes[(std::size_t(y) * width + x) * 4];
    pixel[0] = std::uint8_t(bgr);
    pixel[1] = std::uint8_t(bgr >> 8);
    pixel[2] = std::uint8_t(bgr >> 16);
    pixel[3] = fourth;
  }
  // The view refers to this photograph's bytes without owning them, so it must not outlive the
  // photograph.
  BgrxPicture view() const { return {bytes, width, height}; }
};

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kTeal = 0x808000;
// Two monitors side by side in a 30 x 10 photograph, the second shorter: rows 6 to 9 of
// columns 20 to 29 lie on no monitor.
const std::vector<Area> kTwoMonitors{{0, 0, 20, 10}, {20, 0, 10, 6}};

struct Case {
  std::string name;
  std::vector<Area> monitors;
  void (*change)(Photograph&);
  bool flat;
};

TEST(FlatPhotograph, OneColourMeansEveryPixelOfEveryMonitor) {
  const std::vector<Case> cases{
      {"flat", kTwoMonitors, [](Photograph&) {}, true},
      {"only the fourth bytes differ", kTwoMonitors,
       [](Photograph& p) {
         // The colour stays teal while the fourth byte runs from 0 to 29 along row 3.
         for (int x = 0; x < p.width; ++x) p.set(x, 3, kTeal, std::uint8_t(x));
       },
       true},
      {"one pixel differs in the bottom-right corner", {{0, 0, 30, 10}}, [](Photograph& p) { p.set(29, 9, kBlack); },
       false},
      {"one pixel differs in the top-left corner", kTwoMonitors, [](Photograph& p) { p.set(0, 0, 0x818000); }, false},
      {"one byte of one colour differs by one", kTwoMonitors, [](Photograph& p) { p.set(25, 5, 0x808001); }, false},
      {"the first monitor flat, the second not", kTwoMonitors, [](Photograph& p) { p.set(27, 2, kBlack); }, false},
      {"each monitor flat in a colour of its own", kTwoMonitors,
       [](Photograph& p) {
         // This repaints exactly the second monitor, 10 columns by 6 rows. Comparing pixels only
         // within each monitor would wrongly answer true here.
         for (int y = 0; y < 6; ++y) {
           for (int x = 20; x < 30; ++x) p.set(x, y, kBlack);
         }
       },
       false},
      {"a different pixel on no monitor", kTwoMonitors, [](Photograph& p) { p.set(25, 8, kBlack); }, true},
      {"a monitor reaching past the photograph", {{-5, -5, 45, 45}}, [](Photograph&) {}, true},
      {"no monitor", {}, [](Photograph&) {}, false},
      {"monitors beside the photograph", {{30, 0, 30, 10}, {0, -10, 30, 10}}, [](Photograph&) {}, false},
  };
  for (const Case& c : cases) {
    // A new photograph for each case keeps one case's changed pixels out of the next.
    Photograph photograph(30, 10, kTeal);
    c.change(photograph);
    EXPECT_EQ(one_colour_everywhere(photograph.view(), c.monitors), c.flat) << c.name;
  }
}

TEST(FlatPhotograph, TooFewBytesForTheSizeCountAsNothingToReplace) {
  const Photograph photograph(30, 10, kTeal);
  // 30 x 10 pixels need 1200 bytes and this view has 1196, so the last pixel is missing although
  // the stated size still claims it.
  const BgrxPicture short_by_one{std::span(photograph.bytes).first(photograph.bytes.size() - 4), 30, 10};
  EXPECT_FALSE(one_colour_everywhere(short_by_one, kTwoMonitors));
  EXPECT_FALSE(one_colour_everywhere({photograph.bytes, 0, 10}, kTwoMonitors));
}

}  // namespace
}  // namespace saver
