/*
 * Checks that SplitImageStrip cuts a one-row strip into cells of equal size, or refuses it with an
 * exact message. The good cases paint a strip with StripOf, one colour per cell, and look for
 * those colours in the cut images. The bad cases pass a strip and a cell size that do not fit
 * together and expect an error and no images.
 */
#include "vcl/graphics/image_strip.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace vcl {
namespace {

QImage StripOf(std::initializer_list<QColor> colours, QSize cell) {
  QImage strip(cell.width() * static_cast<int>(colours.size()), cell.height(),
               QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. Painting a transparent colour over them changes nothing,
  // so the transparent cells get their value from this fill.
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  int x = 0;
  for (const QColor& colour : colours) {
    painter.fillRect(x, 0, cell.width(), cell.height(), colour);
    x += cell.width();
  }
  return strip;
}

TEST(ImageStripTest, CutsCellsLeftToRight) {
  const QSize cell(16, 10);
  const ImageStripResult result =
      SplitImageStrip(StripOf({Qt::red, Qt::green, Qt::blue}, cell), cell);
  ASSERT_TRUE(result.ok()) << result.error;
  // Stops the test here on a wrong count, since the loop below indexes three images.
  ASSERT_EQ(result.images.size(), 3u);
  const QColor expected[] = {Qt::red, Qt::green, Qt::blue};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(result.images[i].size(), cell);
    EXPECT_EQ(result.images[i].pixelColor(0, 0), expected[i]) << i;
    // (0, 0) and (15, 9) are opposite corners of a 16 x 10 cell, so a cut that is off by one
    // column would show a neighbour's colour.
    EXPECT_EQ(result.images[i].pixelColor(15, 9), expected[i]) << i;
  }
}

TEST(ImageStripTest, KeepsTransparency) {
  const QSize cell(4, 4);
  const ImageStripResult result = SplitImageStrip(StripOf({Qt::transparent, Qt::red}, cell), cell);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(qAlpha(result.images[0].pixel(1, 1)), 0);
  EXPECT_EQ(qAlpha(result.images[1].pixel(1, 1)), 255);
}

struct BadStripCase {
  const char* title;
  QSize stripSize;
  QSize cell;
  const char* error;
};

class ImageStripBadTest : public testing::TestWithParam<BadStripCase> {};

TEST_P(ImageStripBadTest, Refuses) {
  QImage strip;
  // An empty size leaves the strip a null image, which reports its size as 0 x 0.
  if (!GetParam().stripSize.isEmpty()) {
    strip = QImage(GetParam().stripSize, QImage::Format_ARGB32);
    strip.fill(Qt::white);
  }
  const ImageStripResult result = SplitImageStrip(strip, GetParam().cell);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.images.empty());
  EXPECT_EQ(result.error, GetParam().error);
}

// A width of 50 is three cells of 16 and 2 pixels over. 32 x 32 would divide evenly, but into two
// rows, and only a single row is accepted. With a zero cell width the message names the cell and
// not the strip.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageStripBadTest,
    testing::Values(BadStripCase{"NotWholeCells",
                                 {50, 16},
                                 {16, 16},
                                 "image strip: a strip of 50 x 16 is not a row of 16 x 16 cells"},
                    BadStripCase{"OtherHeight",
                                 {32, 32},
                                 {16, 16},
                                 "image strip: a strip of 32 x 32 is not a row of 16 x 16 cells"},
                    BadStripCase{"NoImage",
                                 {0, 0},
                                 {16, 16},
                                 "image strip: a strip of 0 x 0 is not a row of 16 x 16 cells"},
                    BadStripCase{
                        "ZeroCell", {32, 16}, {0, 16}, "image strip: invalid cell size 0 x 16"}),
    [](const testing::TestParamInfo<BadStripCase>& info) { return info.param.title; });

}  // namespace
}  // namespace vcl
