// The blocks of the configuration windows' General page: a station shows its
// link in the Status block (without the link quality in Ad-Hoc); an access
// point has none and its two blocks sit lower, where the Encryption page's
// block starts. A template over the window class, whose components both
// windows name alike.
#pragma once

#include <initializer_list>

#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/progress_bar.h"

namespace config {

template <class W>
void ArrangeGeneralBlocks(W& w, bool station, bool adHoc) {
  for (vcl::TControl* part : std::initializer_list<vcl::TControl*>{
           w.lblConfStatus, w.pnlConfBGStatus, w.lblConfSdStatus}) {
    part->SetVisible(station);
  }
  if (station) {
    w.lblConfGenCap1->SetTop(20);
    w.pnlConfBGGen->SetTop(40);
    w.lblConfSdGen->SetTop(40);
    w.lblConfGenCap2->SetTop(90);
    w.pnlConfBGIEEE80211->SetTop(110);
    w.lblConfSdIEEE80211->SetTop(110);
    for (vcl::TControl* part : std::initializer_list<vcl::TControl*>{
             w.lblConfLinkqualityCaption, w.pbrConfLinkquality, w.lblLinkquanlitytext}) {
      part->SetVisible(!adHoc);
    }
    const int stateTop = adHoc ? 28 : 15;
    w.lblConfStatusCaption->SetTop(stateTop);
    w.lblConfStatusText->SetTop(stateTop);
  } else {
    w.lblConfGenCap1->SetTop(w.lblConfEncryption->Top());
    w.pnlConfBGGen->SetTop(w.pnlConfBGEncry->Top());
    w.lblConfSdGen->SetTop(w.pnlConfBGEncry->Top());
    w.lblConfGenCap2->SetTop(140);
    w.pnlConfBGIEEE80211->SetTop(170);
    w.lblConfSdIEEE80211->SetTop(170);
  }
}

}  // namespace config
