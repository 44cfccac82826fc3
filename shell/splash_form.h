// The splash window: a borderless picture window made hidden at start-up and kept until exit.
// Its timer fires once, a second after the message loop starts, and closes it.
#pragma once

#include "vcl/controls/image.h"
#include "vcl/controls/panel.h"
#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"
#include "vcl/misc/timer.h"

namespace shell {

class TSplashForm : public vcl::TForm {
 public:
  explicit TSplashForm(vcl::TComponent* owner);
  ~TSplashForm() override;

  static const vcl::FormBinding& Binding();

  void SplashTimerTimer(vcl::TObject* sender);

  vcl::TPanel* SplashPanel = nullptr;
  vcl::TImage* SplashImage = nullptr;
  vcl::TTimer* SplashTimer = nullptr;
  vcl::TTimer* UpgradeTimer = nullptr;  // stopped, no handler
};

// The one instance; start-up makes it last of the long-lived windows.
inline TSplashForm* SplashForm = nullptr;

}  // namespace shell
