// The sample descriptions (also the renderer's test pictures) load whole:
// references to components described further down, pictures and image lists.
#include <gtest/gtest.h>

#include <QFile>
#include <QTreeWidget>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/image.h"
#include "vcl/controls/status_bar.h"
#include "vcl/loader/form_loader.h"

namespace vcl {
namespace {

// EXPECT_TRUE is used because gtest's ASSERT macros need a function that returns void. A failed
// open is therefore reported as a test failure while loading goes on with empty text. The caller
// need not free the form, since VclTest::TearDown does that.
TForm* LoadSample(const char* name) {
  QFile file(QStringLiteral(VCL_TEST_DATA "/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  TForm* form = CreateForm<TForm>(nullptr);
  LoadOptions options;
  options.ignoreMissingHandlers = true;
  LoadFormFromText(form, std::string_view(text.constData(), text.size()), NoBinding(), name,
                   options);
  return form;
}

class SampleFormsTest : public VclTest {};

TEST_F(SampleFormsTest, TreeGetsItsImagesFromAListDescribedAfterIt) {
  TForm* form = LoadSample("config_sample.dfm");
  // The cast gives null both for a null result and for a component of another type, so the one
  // assertion below covers both.
  auto* tree = dynamic_cast<TTreeView*>(form->FindComponent("tvwConfig"));
  ASSERT_NE(tree, nullptr);
  TTreeNode* first = tree->Items()->GetFirstNode();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->QtItem()->icon(0).isNull());
  auto* status = dynamic_cast<TStatusBar*>(form->FindComponent("sbrConfig"));
  ASSERT_NE(status, nullptr);
  // The bar's lower edge has to meet the bottom of the client area, with no gap.
  EXPECT_EQ(status->Top() + status->Height(), form->ClientHeight());
}

TEST_F(SampleFormsTest, MessageSampleShowsItsBannerStretched) {
  TForm* form = LoadSample("message_sample.dfm");
  auto* banner = dynamic_cast<TImage*>(form->FindComponent("ImageVL"));
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->Picture()->Empty());
  // The same 375 x 41 as the image MessageBanner() paints.
  EXPECT_EQ(banner->Width(), 375);
  EXPECT_EQ(banner->Height(), 41);
}

}  // namespace
}  // namespace vcl
