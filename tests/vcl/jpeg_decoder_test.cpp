/*
 * Checks JPEG decoding against images that libjpeg encodes in memory, so no sample files are
 * needed. EncodeHalves makes a two-coloured picture, and the good cases decode it and compare
 * size, format and a few pixels. The corrupt cases each damage a copy of one valid picture, kGood,
 * and expect a null image and a telling message. StartOfScan finds where the compressed data
 * begins, so that the damage lands there.
 */
#include "vcl/graphics/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "vcl/graphics/picture_decoder.h"

namespace vcl {
namespace {

// A baseline JPEG of `width` x `height`: the left half red, the right half
// blue (or dark and light grey when `grey`).
std::string EncodeHalves(int width, int height, bool grey) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error manager has to be in place before jpeg_create_compress, which already reports its
  // errors through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // With a null buffer jpeg_mem_dest allocates the memory itself and leaves it to the caller to
  // free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // Derives its settings from the input colour space, so that has to be set before this call.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Every line of the picture is the same, so one row is filled once and written repeatedly.
  std::vector<unsigned char> row(width * info.input_components);
  for (int x = 0; x < width; ++x) {
    const bool left = x < width / 2;
    if (grey) {
      row[x] = left ? 40 : 220;
    } else {
      row[3 * x + 0] = left ? 220 : 20;
      row[3 * x + 1] = 20;
      row[3 * x + 2] = left ? 20 : 220;
    }
  }
  // jpeg_write_scanlines advances next_scanline, which ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rowPointer = row.data();
    jpeg_write_scanlines(&info, &rowPointer, 1);
  }
  // The buffer may be reallocated as it grows; pointer and size are final only after this call.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

TEST(JpegDecoderTest, DecodesColourPixels) {
  const JpegDecodeResult result = DecodeJpeg(EncodeHalves(48, 20, false));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(result.error.empty());
  EXPECT_EQ(result.image.size(), QSize(48, 20));
  EXPECT_EQ(result.image.format(), QImage::Format_RGB888);
  // JPEG is lossy, so the samples lie well away from the colour edge at x = 24 and are compared
  // with a tolerance.
  const QColor left = result.image.pixelColor(5, 10);
  const QColor right = result.image.pixelColor(42, 10);
  EXPECT_NEAR(left.red(), 220, 12);
  EXPECT_NEAR(left.blue(), 20, 12);
  EXPECT_NEAR(right.red(), 20, 12);
  EXPECT_NEAR(right.blue(), 220, 12);
}

TEST(JpegDecoderTest, DecodesGreyPixels) {
  const JpegDecodeResult result = DecodeJpeg(EncodeHalves(32, 16, true));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.image.format(), QImage::Format_Grayscale8);
  EXPECT_NEAR(qGray(result.image.pixel(3, 8)), 40, 8);
  EXPECT_NEAR(qGray(result.image.pixel(28, 8)), 220, 8);
}

TEST(JpegDecoderTest, PictureDecoderTakesJpegByContent) {
  const PictureDecodeResult result = DecodePicture(EncodeHalves(16, 16, false));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.image.size(), QSize(16, 16));
}

struct CorruptCase {
  const char* title;
  // Takes the bytes by value, so the damage is done to a copy and kGood stays intact for the other
  // cases.
  std::string (*damage)(std::string);
  const char* error;  // a part of the message
};

const std::string kGood = EncodeHalves(64, 64, false);

size_t StartOfScan(const std::string& jpeg) {
  // The marker is followed by a two-byte length, high byte first, that counts itself but not the
  // marker. With the bytes 00 0C the length is 12 and the data starts at sos + 14. The casts keep
  // bytes above 127 from turning negative where char is signed.
  const size_t sos = jpeg.find("\xFF\xDA");
  const auto length =
      (static_cast<unsigned char>(jpeg[sos + 2]) << 8) | static_cast<unsigned char>(jpeg[sos + 3]);
  return sos + 2 + length;
}

class JpegCorruptTest : public testing::TestWithParam<CorruptCase> {};

TEST_P(JpegCorruptTest, FailsClearly) {
  const JpegDecodeResult result = DecodeJpeg(GetParam().damage(kGood));
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.image.isNull());
  EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
}

// libjpeg itself treats a truncated scan and a stray marker in the data only as warnings and goes
// on decoding, so these two cases require the decoder to turn warnings into failures.
INSTANTIATE_TEST_SUITE_P(
    Cases, JpegCorruptTest,
    testing::Values(
        CorruptCase{"Empty", [](std::string) { return std::string(); }, "JPEG: no data"},
        CorruptCase{"NotAJpeg", [](std::string) { return std::string("\x89PNG\r\n\x1A\nxxxx"); },
                    "JPEG: Not a JPEG file"},
        CorruptCase{"HeaderOnly", [](std::string s) { return s.substr(0, 20); }, "JPEG: "},
        CorruptCase{"TruncatedScan", [](std::string s) { return s.substr(0, StartOfScan(s) + 40); },
                    "Premature end of JPEG file"},
        CorruptCase{"MarkerInScan",
                    [](std::string s) {
                      s.replace(StartOfScan(s) + 30, 2, "\xFF\xD0");
                      return s;
                    },
                    "Corrupt JPEG data"},
        CorruptCase{"DamagedFrameHeader",
                    [](std::string s) {
                      // After the frame marker come two bytes of length and then the sample
                      // precision, hence offset 4.
                      const size_t sof = s.find("\xFF\xC0");
                      s[sof + 4] = 0;  // precision 0 bits
                      return s;
                    },
                    "Unsupported JPEG data precision 0"}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.title; });

}  // namespace
}  // namespace vcl
