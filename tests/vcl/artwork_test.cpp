// The pictures, image lists and icons that the window descriptions name: each
// is embedded and decodes at the size the descriptions rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/dfm/dfm_parser.h"
#include "vcl/graphics/image_strip.h"
#include "vcl/graphics/picture_decoder.h"
#include "vcl/resources/embedded_resources.h"

namespace vcl {
namespace {

// A path that is not embedded gives an empty view, the same as an empty resource, so callers test
// for empty before they decode.
std::string_view Embedded(const std::string& path) {
  const std::optional<std::string_view> bytes = FindEmbeddedResource(path);
  return bytes ? *bytes : std::string_view();
}

// Looks for a pixel that is not fully transparent and differs from the top left one. An image in a
// single colour therefore counts as blank even when it is opaque, and so does a fully transparent
// or empty one. A transparent image with one opaque dot away from the corner passes.
bool HasVisiblePixels(const QImage& image) {
  // One common format lets the alpha and colour comparison work alike for pictures with and
  // without an alpha channel.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(argb.pixel(x, y)) > 0 && argb.pixel(x, y) != argb.pixel(0, 0)) return true;
    }
  }
  return false;
}

struct PictureCase {
  const char* path;
  PictureFormat format;
  // The size of the decoded image. An icon file may hold several sizes, and this is the one
  // DecodePicture must choose.
  QSize size;
};

class ArtworkPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(ArtworkPictureTest, IsEmbeddedAndDecodesAtItsSize) {
  const std::string_view bytes = Embedded(GetParam().path);
  ASSERT_FALSE(bytes.empty()) << GetParam().path << " is not embedded";
  // The format is detected from the bytes, so a file saved in another format under the old
  // extension fails here.
  EXPECT_EQ(DetectPictureFormat(bytes), GetParam().format);
  const PictureDecodeResult picture = DecodePicture(bytes);
  ASSERT_TRUE(picture.ok()) << picture.error;
  EXPECT_EQ(picture.image.size(), GetParam().size);
  EXPECT_TRUE(HasVisiblePixels(picture.image));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ArtworkPictureTest,
    testing::Values(PictureCase{"pictures/message_banner.jpg", PictureFormat::kJpeg, {375, 41}},
                    PictureCase{"pictures/splash.jpg", PictureFormat::kJpeg, {499, 362}},
                    PictureCase{"pictures/page_heading.jpg", PictureFormat::kJpeg, {480, 72}},
                    // A picture shows an icon at 32 x 32 (the login dialog's Image1).
                    PictureCase{"icons/login.ico", PictureFormat::kIco, {32, 32}},
                    PictureCase{"icons/message.ico", PictureFormat::kIco, {32, 32}},
                    PictureCase{"icons/application.ico", PictureFormat::kIco, {32, 32}}));

struct StripCase {
  const char* path;
  // The size of one image in the strip, not of the whole strip.
  QSize cell;
  size_t count;
};

class ArtworkStripTest : public testing::TestWithParam<StripCase> {};

// Decodes the whole strip first and then cuts it into cells. The count must match exactly, since a
// strip with an image too few or too many would no longer fit the indexes that refer to it.
TEST_P(ArtworkStripTest, SplitsIntoItsImages) {
  const std::string_view bytes = Embedded(GetParam().path);
  ASSERT_FALSE(bytes.empty()) << GetParam().path << " is not embedded";
  EXPECT_EQ(DetectPictureFormat(bytes), PictureFormat::kPng);
  const PictureDecodeResult strip = DecodePicture(bytes);
  ASSERT_TRUE(strip.ok()) << strip.error;
  const ImageStripResult cells = SplitImageStrip(strip.image, GetParam().cell);
  ASSERT_TRUE(cells.ok()) << cells.error;
  ASSERT_EQ(cells.images.size(), GetParam().count);
  for (size_t i = 0; i < cells.images.size(); ++i) {
    // This check does not stop the loop, so one run names each blank cell by its index.
    EXPECT_TRUE(HasVisiblePixels(cells.images[i]))
        << GetParam().path << " image " << i << " is blank";
  }
}

INSTANTIATE_TEST_SUITE_P(
    ImageLists, ArtworkStripTest,
    testing::Values(StripCase{"images/devices_large.png", {32, 32}, 5},  // ImageList1
                    StripCase{"images/devices_small.png", {16, 16}, 5},  // ImageList2
                    StripCase{"images/tree_kq640.png", {16, 16}, 16},
                    StripCase{"images/tree_kq642.png", {16, 16}, 16},
                    StripCase{"images/button_glyphs.png", {26, 26}, 10},
                    StripCase{"images/menu.png", {16, 16}, 4},  // iltMenu
                    // The find-folder animation plays frames 0 to 29.
                    StripCase{"images/find_folder.png", {80, 50}, 30}));

struct IconCase {
  const char* path;
  // The widths in the order in which DecodeIcon returns the images; {32, 16} would not match {16,
  // 32}.
  std::vector<int> sizes;
};

class ArtworkIconTest : public testing::TestWithParam<IconCase> {};

TEST_P(ArtworkIconTest, HoldsItsSizes) {
  const IconDecodeResult icon = DecodeIcon(Embedded(GetParam().path));
  ASSERT_TRUE(icon.ok()) << GetParam().path << ": " << icon.error;
  std::vector<int> sizes;
  for (const QImage& image : icon.images) {
    EXPECT_EQ(image.width(), image.height());
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_TRUE(HasVisiblePixels(image));
    // The width alone stands for the size, because the check above requires a square image.
    sizes.push_back(image.width());
  }
  EXPECT_EQ(sizes, GetParam().sizes);
}

INSTANTIATE_TEST_SUITE_P(Icons, ArtworkIconTest,
                         testing::Values(IconCase{"icons/application.ico", {16, 32, 48}},
                                         IconCase{"icons/login.ico", {16, 32}},
                                         IconCase{"icons/message.ico", {16, 32}},
                                         IconCase{"icons/Status_Show.ico", {16, 32}},
                                         IconCase{"icons/Status_Hide.ico", {16, 32}}));

// Neither step's error is looked at here, so a caller has to check the number of images before it
// uses an index.
std::vector<QImage> TreeImages(const char* path) {
  return SplitImageStrip(DecodePicture(Embedded(path)).image, {16, 16}).images;
}

// The KQ642 tree numbers Configuration's General and Encryption pictures the
// other way round (General 5, Encryption 4); every other index shows the same.
TEST(ArtworkTest, TreeListsDifferOnlyInGeneralAndEncryption) {
  const std::vector<QImage> kq640 = TreeImages("images/tree_kq640.png");
  const std::vector<QImage> kq642 = TreeImages("images/tree_kq642.png");
  // These must stop the test, because the fixed indexes below go up to 15.
  ASSERT_EQ(kq640.size(), 16u);
  ASSERT_EQ(kq642.size(), 16u);
  EXPECT_EQ(kq640[4], kq642[5]);
  EXPECT_EQ(kq640[5], kq642[4]);
  // If the two pictures were equal, the crosswise comparisons above would also hold for lists that
  // are not swapped.
  EXPECT_NE(kq640[4], kq640[5]);
  for (size_t i = 0; i < 16; ++i) {
    if (i != 4 && i != 5) {
      EXPECT_EQ(kq640[i], kq642[i]) << i;
    }
  }
}

// The two notification-area pictures must tell the states apart.
TEST(ArtworkTest, NotificationIconsDiffer) {
  const IconDecodeResult show = DecodeIcon(Embedded("icons/Status_Show.ico"));
  const IconDecodeResult hide = DecodeIcon(Embedded("icons/Status_Hide.ico"));
  // Stops before front() is called on an empty list. The icon cases above put 16 first, so the 16
  // pixel images are compared.
  ASSERT_TRUE(show.ok() && hide.ok());
  EXPECT_NE(show.images.front(), hide.images.front());
}

// Walks a value depth first and visits list elements and the properties of collection items, so a
// file reference is found at any nesting depth. The pointers lead into the parsed tree and are
// valid only while that tree lives.
void CollectFileReferences(const dfm::DfmValue& value, std::vector<const dfm::DfmValue*>& out) {
  if (value.kind == dfm::DfmValue::Kind::kFileReference) out.push_back(&value);
  for (const dfm::DfmValue& element : value.list) CollectFileReferences(element, out);
  for (const dfm::DfmItem& item : value.items) {
    for (const dfm::DfmProperty& property : item.properties) {
      CollectFileReferences(property.value, out);
    }
  }
}

// Takes an object's own properties before those of its children; the overload above handles each
// value.
void CollectFileReferences(const dfm::DfmObject& object, std::vector<const dfm::DfmValue*>& out) {
  for (const dfm::DfmProperty& property : object.properties)
    CollectFileReferences(property.value, out);
  for (const dfm::DfmObject& child : object.children) CollectFileReferences(child, out);
}

// Whatever window descriptions exist: each parses, and each file it names is
// embedded and decodes.
TEST(ArtworkTest, EveryFileNamedByADescriptionDecodes) {
  for (const std::string_view name : EmbeddedResourceNames()) {
    if (!name.ends_with(".dfm")) continue;
    const dfm::DfmParseResult description = dfm::ParseFormDescription(Embedded(std::string(name)));
    // A description that does not parse ends the whole test here, because root is dereferenced
    // below.
    ASSERT_TRUE(description.ok()) << name << ": " << description.error.ToString();
    // Made anew for each description, since its pointers lead into a tree that ends with this pass
    // of the loop.
    std::vector<const dfm::DfmValue*> references;
    CollectFileReferences(*description.root, references);
    for (const dfm::DfmValue* reference : references) {
      const std::string where = std::string(name) + " line " + std::to_string(reference->line);
      const std::string_view bytes = Embedded(reference->text);
      ASSERT_FALSE(bytes.empty()) << where << ": " << reference->text << " is not embedded";
      const PictureDecodeResult picture = DecodePicture(bytes);
      // An undecodable picture is reported with its description and line, and the loop goes on to
      // the next reference.
      EXPECT_TRUE(picture.ok()) << where << ": " << reference->text << ": " << picture.error;
    }
  }
}

}  // namespace
}  // namespace vcl
