/*
 * Loads the splash window from its stored description and closes it at the first tick of its
 * timer.
 */
#include "shell/splash_form.h"

#include "vcl/loader/form_loader.h"

namespace shell {

TSplashForm::TSplashForm(vcl::TComponent* owner) : vcl::TForm(owner) {
  vcl::LoadForm(this, QStringLiteral("SplashForm.dfm"), Binding());
}

TSplashForm::~TSplashForm() {
  // Leaves the global alone if it names another instance; otherwise it would dangle.
  if (SplashForm == this) SplashForm = nullptr;
}

const vcl::FormBinding& TSplashForm::Binding() {
  static const auto binding = vcl::Bindings<TSplashForm>()
                                  .Field("SplashPanel", &TSplashForm::SplashPanel)
                                  .Field("SplashImage", &TSplashForm::SplashImage)
                                  .Field("SplashTimer", &TSplashForm::SplashTimer)
                                  .Field("UpgradeTimer", &TSplashForm::UpgradeTimer)
                                  .Handler("SplashTimerTimer", &TSplashForm::SplashTimerTimer);
  return binding;
}

void TSplashForm::SplashTimerTimer(vcl::TObject*) {
  // Stopped before closing, so the timer fires once; closing here does not ask for the form to be
  // freed.
  SplashTimer->SetEnabled(false);
  Close();
}

}  // namespace shell
