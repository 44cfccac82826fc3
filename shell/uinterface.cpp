/*
 * Makes a form the device link's reply-wait host. StartPollingPkt arms the timer, the timer's
 * event switches it off again, and PollingPktEnabled tells a wait whether its time is still
 * running. ProcessMessages lets events be handled meanwhile.
 */
#include "shell/uinterface.h"

#include "vcl/forms/application.h"
#include "vcl/loader/form_loader.h"

namespace shell {

TUInterface::TUInterface(vcl::TComponent* owner) : vcl::TForm(owner) {
  vcl::LoadForm(this, QStringLiteral("UInterface.dfm"), Binding());
  // Installed after loading, since the host's methods use PollingPkt, which is null until the form
  // loader sets it through Binding.
  devlink::SetReplyWaitHost(this);
}

TUInterface::~TUInterface() {
  // Clears the host just when it is still this window, so another one installed since then stays
  // in place.
  if (&devlink::ActiveReplyWaitHost() == this) devlink::SetReplyWaitHost(nullptr);
  if (UInterface == this) UInterface = nullptr;
}

const vcl::FormBinding& TUInterface::Binding() {
  static const auto binding = vcl::Bindings<TUInterface>()
                                  .Field("PollingPkt", &TUInterface::PollingPkt)
                                  .Handler("PollingPktTimer", &TUInterface::PollingPktTimer);
  return binding;
}

void TUInterface::PollingPktTimer(vcl::TObject*) {
  PollingPkt->SetEnabled(false);
}

void TUInterface::StartPollingPkt(int intervalMs) {
  // Stopping first restarts the count also when the timer runs with the same interval.
  PollingPkt->SetEnabled(false);
  PollingPkt->SetInterval(intervalMs);
  PollingPkt->SetEnabled(true);
}

bool TUInterface::PollingPktEnabled() const {
  return PollingPkt->Enabled();
}

void TUInterface::ProcessMessages() {
  vcl::Application->ProcessMessages();
}

}  // namespace shell
