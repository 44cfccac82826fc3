// The General page's layout as both windows lay it out for what the device
// is: the Status block shown or not, the tops of the blocks below it, the
// link-quality bar and texts within it, and the rows without the wireless
// mode.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/progress_bar.h"

namespace configtest {

struct GeneralPageLayout {
  bool status;   // the Status block is shown
  bool quality;  // the link quality is shown in it
  int generalTop;
  int ieeeTop;
  int stateTop;  // of the state's caption and text in the Status block
};

template <class W>
void ExpectGeneralPageLayout(const W& window, const GeneralPageLayout& expected,
                             const std::string& what) {
  EXPECT_EQ(window.pnlConfBGStatus->Visible(), expected.status) << what;
  EXPECT_EQ(window.lblConfStatus->Visible(), expected.status) << what;
  EXPECT_EQ(window.lblConfSdStatus->Visible(), expected.status) << what;
  EXPECT_EQ(window.pnlConfBGGen->Top(), expected.generalTop) << what;
  EXPECT_EQ(window.lblConfSdGen->Top(), expected.generalTop) << what;
  const int captionAbove = expected.status ? 20 : 30;
  EXPECT_EQ(window.lblConfGenCap1->Top(), expected.generalTop - captionAbove) << what;
  EXPECT_EQ(window.pnlConfBGIEEE80211->Top(), expected.ieeeTop) << what;
  EXPECT_EQ(window.lblConfGenCap2->Top(), expected.ieeeTop - captionAbove) << what;
  if (expected.status) {
    EXPECT_EQ(window.pbrConfLinkquality->Visible(), expected.quality) << what;
    EXPECT_EQ(window.lblLinkquanlitytext->Visible(), expected.quality) << what;
    EXPECT_EQ(window.lblConfLinkqualityCaption->Visible(), expected.quality) << what;
    EXPECT_EQ(window.lblConfStatusCaption->Top(), expected.stateTop) << what;
    EXPECT_EQ(window.lblConfStatusText->Top(), expected.stateTop) << what;
  }
}

// The General page's rows without the wireless-mode row: the network type
// in its place, the ESSID below it in the left column.
template <class W>
void ExpectWirelessModeRowHidden(const W& window) {
  const auto right = [](const vcl::TControl* control) {
    return control->Left() + control->Width();
  };
  EXPECT_FALSE(window.lblConfWirelessMode->Visible());
  EXPECT_FALSE(window.cbxWirelessMode->Visible());
  EXPECT_FALSE(window.cbxWirelessMode->Enabled());
  EXPECT_EQ(window.cbxNetworkType->Top(), window.cbxWirelessMode->Top());
  EXPECT_EQ(window.lblConfNetworkType->Top(), window.lblConfWirelessMode->Top());
  EXPECT_EQ(window.edtESSID->Left(), window.cbxWirelessMode->Left());
  EXPECT_EQ(right(window.lblConfESSID), right(window.lblConfNetworkType));
  EXPECT_EQ(window.edtESSID->Top(), 35) << "the ESSID row keeps its height";
}

}  // namespace configtest
