// The hidden window that owns the reply-wait timer PollingPkt: made at start-up, never shown,
// kept until exit. While it lives, the device link's reply waits use its timer and the
// application's message processing; without it they fall back to the link's own headless host.
#pragma once

#include "link/transport/reply_wait_host.h"
#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"
#include "vcl/misc/timer.h"

namespace shell {

class TUInterface : public vcl::TForm, public devlink::ReplyWaitHost {
 public:
  // Installs this window as the link's reply-wait host.
  explicit TUInterface(vcl::TComponent* owner);
  // Puts the headless host back.
  ~TUInterface() override;

  static const vcl::FormBinding& Binding();

  // The timer's event: a wait ends at its next test.
  void PollingPktTimer(vcl::TObject* sender);

  // devlink::ReplyWaitHost
  void StartPollingPkt(int intervalMs) override;
  bool PollingPktEnabled() const override;
  void ProcessMessages() override;

  vcl::TTimer* PollingPkt = nullptr;
};

// The one instance; start-up makes it.
inline TUInterface* UInterface = nullptr;

}  // namespace shell
