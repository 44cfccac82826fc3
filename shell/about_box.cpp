#include "shell/about_box.h"

#include <QFontMetrics>
#include <algorithm>

#include "shell/display_text.h"
#include "shell/version_block.h"
#include "vcl/forms/application.h"
#include "vcl/loader/form_loader.h"

namespace shell {
namespace {

constexpr int kIconSize = 32;
constexpr int kPanelFrame = 2;  // the two bevels on each side

// A text wider than its label's stored width widens the label (up to the panel's inside), so
// that the centred text is not cut at both ends.
void FitAndCentre(vcl::TLabel* label, const vcl::TPanel* panel) {
  const int needed = QFontMetrics(label->Font()->ToQFont())
                         .horizontalAdvance(vcl::StripAccelerator(label->Caption()));
  const int inside = panel->Width() - 2 * kPanelFrame;
  const int width = std::max(label->Width(), std::min(needed, inside));
  label->SetBounds(CentredLeft(panel->Width(), width), label->Top(), width, label->Height());
}

}  // namespace

int CentredLeft(int panelWidth, int width) {
  return (panelWidth - width) / 2;
}

TAboutBox::TAboutBox(vcl::TComponent* owner) : vcl::TForm(owner) {
  vcl::LoadForm(this, QStringLiteral("AboutBox.dfm"), Binding());
  OKButton->SetCaption(LangDisplayText("BTN_OK"));
}

const vcl::FormBinding& TAboutBox::Binding() {
  static const auto binding = vcl::Bindings<TAboutBox>()
                                  .Field("Panel1", &TAboutBox::Panel1)
                                  .Field("ProgramIcon", &TAboutBox::ProgramIcon)
                                  .Field("lblProductName", &TAboutBox::lblProductName)
                                  .Field("lblVersion", &TAboutBox::lblVersion)
                                  .Field("lblCopyright", &TAboutBox::lblCopyright)
                                  .Field("lblComments", &TAboutBox::lblComments)
                                  .Field("OKButton", &TAboutBox::OKButton)
                                  .Handler("FormCreate", &TAboutBox::FormCreate);
  return binding;
}

void TAboutBox::FormCreate(vcl::TObject*) {
  // The description holds the program's icon; an icon the application was given replaces it.
  if (vcl::Application != nullptr && !vcl::Application->Icon()->Empty()) {
    ProgramIcon->Picture()->Assign(
        vcl::Application->Icon()->ToQIcon().pixmap(kIconSize, kIconSize).toImage());
  }
  lblProductName->SetCaption(LangDisplayText("MAIN_CAPTION"));
  lblVersion->SetCaption(LangDisplayText("PRODUCT_VERSION") + DisplayText(ProductVersionText));
  lblCopyright->SetCaption(LangDisplayText("COPYRIGHT"));
  for (vcl::TLabel* label : {lblProductName, lblVersion, lblCopyright}) FitAndCentre(label, Panel1);
}

}  // namespace shell
