/*
 * Checks which part of a picture fill_source takes so that it fills a monitor of another shape:
 * one side stays whole, the other is cut to the monitor's proportions and centred. Each table row
 * holds both sizes and the expected source area in picture pixels, and one loop compares them.
 */
#include "saver/portable/fill_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace saver {
namespace {

struct Case {
  std::string name;
  int picture_width, picture_height, monitor_width, monitor_height;
  Area source;
};

TEST(FillLayout, ThePictureCoversTheMonitorCentredAndCut) {
  // For 400 x 100 on 1024 x 768 the height stays whole, so the width is 100 * 1024 / 768 = 133.3,
  // rounded to 133, and the left edge is (400 - 133) / 2 = 133.5, with the half dropped. A size of
  // zero on either side expects an empty area.
  const std::vector<Case> cases{
      {"exact fit", 1024, 768, 1024, 768, {0, 0, 1024, 768}},
      {"the same shape, smaller", 512, 384, 1024, 768, {0, 0, 512, 384}},
      {"the same shape, larger", 3840, 2880, 1024, 768, {0, 0, 3840, 2880}},
      {"wider: a centred slice of the width", 2048, 768, 1024, 768, {512, 0, 1024, 768}},
      {"wider and smaller", 400, 100, 1024, 768, {133, 0, 133, 100}},
      {"taller: a centred slice of the height", 1024, 1536, 1024, 768, {0, 384, 1024, 768}},
      {"taller and smaller: the sample picture on a portrait monitor", 152, 112, 600, 800, {34, 0, 84, 112}},
      {"the sample picture on 1024 x 768", 152, 112, 1024, 768, {1, 0, 149, 112}},
      {"a slice of 2.5 pixels rounds to 2", 10, 5, 1, 2, {4, 0, 2, 5}},
      {"a slice of 3.5 pixels rounds to 4", 10, 7, 1, 2, {3, 0, 4, 7}},
      {"a slice never shrinks to nothing", 10000, 1, 1, 10000, {4999, 0, 1, 1}},
      {"a picture of one pixel", 1, 1, 1920, 1080, {0, 0, 1, 1}},
      {"no picture", 0, 10, 1024, 768, {}},
      {"no monitor", 10, 10, 0, 768, {}},
  };
  for (const Case& c : cases) {
    const Area got = fill_source(c.picture_width, c.picture_height, c.monitor_width, c.monitor_height);
    EXPECT_EQ(got, c.source) << c.name << ": got " << got.left << "," << got.top << " " << got.width << " x "
                             << got.height;
  }
}

}  // namespace
}  // namespace saver
