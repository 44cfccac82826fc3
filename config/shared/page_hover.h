// The hover effect of the configuration windows' page blocks: the block
// under the pointer shows a raised bevel with its shadow label slid out by
// the unit's hover offsets, and the other blocks of its page lower; moving
// onto the page around the blocks lowers them. Nothing moves while the main
// window's hover switch is off. Templates over the window class, whose
// blocks both windows name alike; the unit state comes through UnitState().
#pragma once

#include <initializer_list>
#include <utility>

#include "browser/browse_state.h"
#include "config/shared/page_blocks.h"
#include "config/shared/window_unit_state.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"

namespace config {

using HoverBlocks = std::initializer_list<std::pair<vcl::TPanel*, vcl::TLabel*>>;

// The block rises and `others` lower.
template <class W>
void HoverOnBlock(vcl::TPanel* panel, vcl::TLabel* shadow, HoverBlocks others = {}) {
  if (!browser::AnimationEnabled) return;
  const WindowUnitState& unit = W::UnitState();
  RaiseBlock(panel, shadow, unit.HoverDx, unit.HoverDy);
  for (const auto& [other, otherShadow] : others) LowerBlock(other, otherShadow);
}

inline void HoverOffBlocks(HoverBlocks blocks) {
  if (!browser::AnimationEnabled) return;
  for (const auto& [panel, shadow] : blocks) LowerBlock(panel, shadow);
}

// The handlers of the blocks that both windows have.
template <class W>
struct PageHover {
  static void OnInformation(W& w) { HoverOnBlock<W>(w.pnlInforBGGen, w.lblInforSdGen); }
  static void OffInformation(W& w) { HoverOffBlocks({{w.pnlInforBGGen, w.lblInforSdGen}}); }

  // The General page's three blocks.
  static void OnGeneral(W& w) {
    HoverOnBlock<W>(
        w.pnlConfBGGen, w.lblConfSdGen,
        {{w.pnlConfBGIEEE80211, w.lblConfSdIEEE80211}, {w.pnlConfBGStatus, w.lblConfSdStatus}});
  }
  static void OnIeee80211(W& w) {
    HoverOnBlock<W>(w.pnlConfBGIEEE80211, w.lblConfSdIEEE80211,
                    {{w.pnlConfBGGen, w.lblConfSdGen}, {w.pnlConfBGStatus, w.lblConfSdStatus}});
  }
  static void OnStatus(W& w) {
    HoverOnBlock<W>(
        w.pnlConfBGStatus, w.lblConfSdStatus,
        {{w.pnlConfBGGen, w.lblConfSdGen}, {w.pnlConfBGIEEE80211, w.lblConfSdIEEE80211}});
  }
  static void OffGeneral(W& w) {
    HoverOffBlocks({{w.pnlConfBGGen, w.lblConfSdGen},
                    {w.pnlConfBGIEEE80211, w.lblConfSdIEEE80211},
                    {w.pnlConfBGStatus, w.lblConfSdStatus}});
  }

  static void OnEncryption(W& w) { HoverOnBlock<W>(w.pnlConfBGEncry, w.lblConfSdEncry); }
  static void OffEncryption(W& w) { HoverOffBlocks({{w.pnlConfBGEncry, w.lblConfSdEncry}}); }
  static void OnAccessControl(W& w) { HoverOnBlock<W>(w.pnlConfBGAC, w.lblConfSdAC); }
  static void OffAccessControl(W& w) { HoverOffBlocks({{w.pnlConfBGAC, w.lblConfSdAC}}); }

  // The Advanced page's three blocks.
  static void OnParameters(W& w) {
    HoverOnBlock<W>(
        w.pnlConfBGParam, w.lblConfSDParam,
        {{w.pnlConfBGHiddenAP, w.labConfSDHiddenAP}, {w.pnlConfBGAnyip, w.lblConfSDAnyip}});
  }
  static void OnHiddenAp(W& w) {
    HoverOnBlock<W>(w.pnlConfBGHiddenAP, w.labConfSDHiddenAP,
                    {{w.pnlConfBGParam, w.lblConfSDParam}, {w.pnlConfBGAnyip, w.lblConfSDAnyip}});
  }
  static void OnAnyIp(W& w) {
    HoverOnBlock<W>(
        w.pnlConfBGAnyip, w.lblConfSDAnyip,
        {{w.pnlConfBGParam, w.lblConfSDParam}, {w.pnlConfBGHiddenAP, w.labConfSDHiddenAP}});
  }
  static void OffAdvanced(W& w) {
    HoverOffBlocks({{w.pnlConfBGParam, w.lblConfSDParam},
                    {w.pnlConfBGHiddenAP, w.labConfSDHiddenAP},
                    {w.pnlConfBGAnyip, w.lblConfSDAnyip}});
  }

  static void OnTcpIp(W& w) { HoverOnBlock<W>(w.pnlTcpipBGGen, w.lblTcpipSdGen); }
  static void OffTcpIp(W& w) { HoverOffBlocks({{w.pnlTcpipBGGen, w.lblTcpipSdGen}}); }
  static void OnUpgrade(W& w) { HoverOnBlock<W>(w.pnlFwBGUpgrade, w.lblFwSdUpgrade); }
  static void OffUpgrade(W& w) { HoverOffBlocks({{w.pnlFwBGUpgrade, w.lblFwSdUpgrade}}); }
  static void OnPassword(W& w) { HoverOnBlock<W>(w.pnlConfBGAdmin, w.lblConfSdAdmin); }
  static void OffPassword(W& w) { HoverOffBlocks({{w.pnlConfBGAdmin, w.lblConfSdAdmin}}); }

  // The Logout block keeps its raised bevel; only its shadow moves.
  static void OnLogout(W& w) {
    if (!browser::AnimationEnabled) return;
    RaiseLogoutBlock(w.pnlLogout, w.lblLogoutSd, W::UnitState().HoverDx, W::UnitState().HoverDy);
  }
  static void OffLogout(W& w) {
    if (!browser::AnimationEnabled) return;
    LowerLogoutBlock(w.pnlLogout, w.lblLogoutSd, W::UnitState().HoverDx);
  }

  // Lowers every block both windows have and `ownBlocks`, whether the hover
  // effect runs or not.
  static void ResetAll(W& w, HoverBlocks ownBlocks) {
    for (const auto& [panel, shadow] : {std::pair{w.pnlInforBGGen, w.lblInforSdGen},
                                        {w.pnlConfBGGen, w.lblConfSdGen},
                                        {w.pnlConfBGParam, w.lblConfSDParam},
                                        {w.pnlConfBGHiddenAP, w.labConfSDHiddenAP},
                                        {w.pnlConfBGAnyip, w.lblConfSDAnyip},
                                        {w.pnlConfBGIEEE80211, w.lblConfSdIEEE80211},
                                        {w.pnlConfBGStatus, w.lblConfSdStatus},
                                        {w.pnlConfBGEncry, w.lblConfSdEncry},
                                        {w.pnlConfBGAC, w.lblConfSdAC},
                                        {w.pnlTcpipBGGen, w.lblTcpipSdGen},
                                        {w.pnlFwBGUpgrade, w.lblFwSdUpgrade},
                                        {w.pnlConfBGAdmin, w.lblConfSdAdmin}}) {
      LowerBlock(panel, shadow);
    }
    for (const auto& [panel, shadow] : ownBlocks) LowerBlock(panel, shadow);
    LowerLogoutBlock(w.pnlLogout, w.lblLogoutSd, W::UnitState().HoverDx);
  }
};

}  // namespace config
