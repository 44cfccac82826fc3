/*
 * Checks that picture data is recognised by its first bytes and that decoding yields either an
 * image or an error text. Detection runs over a table of short byte strings, while the decoder
 * tests take real pictures from the embedded resources and cut them short where damage is wanted.
 * Failure is read from ok() and error in the result, not from exceptions.
 */
#include "vcl/graphics/picture_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "vcl/graphics/jpeg_decoder.h"
#include "vcl/resources/embedded_resources.h"

namespace vcl {
namespace {

// Returns an owned copy that a test may shorten. A missing resource gives an empty string, so
// tests that compute a new size from the old one first assert that it is not empty.
std::string EmbeddedCopy(std::string_view path) {
  const std::optional<std::string_view> bytes = FindEmbeddedResource(path);
  return bytes ? std::string(*bytes) : std::string();
}

struct FormatCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* title;
  // A plain literal ends at its first zero byte: "BM\x36\0\0\0" arrives as three bytes. The icon
  // cases pass the length 6 to keep their zeros.
  std::string bytes;
  PictureFormat format;
};

class PictureFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(PictureFormatTest, IsToldByTheFirstBytes) {
  EXPECT_EQ(DetectPictureFormat(GetParam().bytes), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFormatTest,
    testing::Values(FormatCase{"Jpeg", "\xFF\xD8\xFF\xE0rest", PictureFormat::kJpeg},
                    FormatCase{"Png", "\x89PNG\r\n\x1A\nrest", PictureFormat::kPng},
                    FormatCase{"Icon", std::string("\0\0\1\0\2\0", 6), PictureFormat::kIco},
                    FormatCase{"IconWithoutImages", std::string("\0\0\1\0\0\0", 6),
                               PictureFormat::kUnknown},
                    FormatCase{"Cursor", std::string("\0\0\2\0\1\0", 6), PictureFormat::kUnknown},
                    FormatCase{"Bitmap", "BM\x36\0\0\0", PictureFormat::kUnknown},
                    FormatCase{"Empty", "", PictureFormat::kUnknown},
                    FormatCase{"ShortJpeg", "\xFF\xD8", PictureFormat::kUnknown}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.title; });

TEST(PictureDecoderTest, DecodesAnEmbeddedJpegThroughLibjpeg) {
  const JpegDecodeResult banner = DecodeJpeg(EmbeddedCopy("pictures/message_banner.jpg"));
  ASSERT_TRUE(banner.ok()) << banner.error;
  EXPECT_EQ(banner.image.size(), QSize(375, 41));
  // The banner is a dark blue band with a light line at its foot.
  const QColor top = banner.image.pixelColor(2, 2);
  EXPECT_GT(top.blue(), top.red());
  EXPECT_LT(top.lightness(), 128);
}

TEST(PictureDecoderTest, RefusesUnknownData) {
  const PictureDecodeResult result = DecodePicture("BM not a picture");
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, "picture: neither JPEG, PNG nor ICO data");
}

TEST(PictureDecoderTest, RefusesADamagedPng) {
  std::string png = EmbeddedCopy("images/menu.png");
  ASSERT_FALSE(png.empty());
  // The first half keeps the signature, so the data still counts as PNG and the fault has to come
  // from decoding.
  png.resize(png.size() / 2);
  const PictureDecodeResult result = DecodePicture(png);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, "PNG: damaged file");
}

TEST(PictureDecoderTest, RefusesATruncatedIcon) {
  std::string icon = EmbeddedCopy("icons/Status_Show.ico");
  ASSERT_FALSE(icon.empty());
  icon.resize(icon.size() - 100);  // the last image loses its end
  const IconDecodeResult result = DecodeIcon(icon);
  EXPECT_FALSE(result.ok());
  // The first image is whole, yet none is handed out: an icon decodes completely or not at all.
  EXPECT_TRUE(result.images.empty());
  EXPECT_NE(result.error.find("ICO: damaged image 2 of 2"), std::string::npos) << result.error;
  EXPECT_FALSE(DecodePicture(icon).ok());
}

TEST(PictureDecoderTest, IconDecoderRefusesOtherFormats) {
  const IconDecodeResult result = DecodeIcon(EmbeddedCopy("images/menu.png"));
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, "ICO: not an icon file");
}

}  // namespace
}  // namespace vcl
