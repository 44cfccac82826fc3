// The AP Browser page of both configuration windows: the site survey lists
// the access points of the station's network type, and Connect makes the
// station join the one selected (its ESSID set, applied, then the join
// command). The windows differ in how the capability text names WPA and in
// what Connect does before and after the join; the window class W names its
// components alike in both windows and gives its button images with
// ButtonImages().
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "browser/device_adapter.h"
#include "config/shared/control_looks.h"
#include "config/shared/device_link.h"
#include "config/shared/join_request.h"
#include "config/shared/operation_messages.h"
#include "config/shared/survey_rows.h"
#include "link/device/device_commands.h"
#include "link/device/site_survey.h"
#include "link/state/link_state.h"
#include "shell/display_text.h"
#include "shell/message_form.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/forms/application.h"

namespace config::ap_browser {

inline constexpr int kRefreshGlyph = 6;
inline constexpr int kConnectGlyph = 7;
inline constexpr int kSurveyMarker = 1;  // the heartbeat skips its next tick
inline constexpr int kJoinMarker = 2;    // ... and waits 3 s for the one after
inline constexpr uint16_t kSurveyTimeoutMs = 10000;
inline constexpr uint16_t kApplyTimeoutMs = 1000;
inline constexpr uint16_t kJoinTimeoutMs = 3000;
inline constexpr uint8_t kStationMode = 2;

// The ESSID of a survey entry: at most 32 characters.
inline std::string EntryEssid(const devlink::SurveyEntry& entry) {
  return std::string(entry.essid, strnlen(entry.essid, devlink::kSurveyEssidSize - 1));
}

template <class W>
void OpenRefresh(W& window) {
  OpenButton(window.btnRefresh, window.ButtonImages(), kRefreshGlyph);
}

// Refresh: a new survey under the busy state; a failed one leaves the list
// empty and the heartbeat's next poll logs in again.
template <class W>
void Refresh(W& window, uint8_t& heartbeatLoggedIn) {
  window.StopHeartbeat();
  vcl::Application->ProcessMessages();
  window.StartOperation();
  window.lvwApBrowser->SetItemIndex(-1);
  window.lvwApBrowser->SetEnabled(false);
  GreyButton(window.btnConnect);
  GreyButton(window.btnRefresh);
  OpenSelectedDeviceAdapter();
  if (window.RunSiteSurvey()) {
    window.FillApBrowser();
    window.FinishOperation();
  } else {
    heartbeatLoggedIn = 0;
    window.FailOperation();
  }
  browser::CloseDeviceAdapter();
  window.lvwApBrowser->SetEnabled(true);
  OpenRefresh(window);
  window.StartHeartbeat(kSurveyMarker);
}

template <class W>
bool RunSurvey(W& window) {
  window.lvwApBrowser->Items()->Clear();
  return devlink::FetchSiteSurvey(kSurveyTimeoutMs);
}

// One row per survey entry of the station's network type; nothing unless
// the stored wireless mode is station.
template <class W>
void Fill(W& window, WpaWording wording) {
  window.ApRowEntry.fill(0);
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  if (stored.wirelessMode != kStationMode) {
    window.lvwApBrowser->SetEnabled(true);
    OpenRefresh(window);
    return;
  }
  const std::vector<SurveyRow> rows =
      BuildSurveyRows(devlink::SurveyTable, stored.networkType, wording);
  for (size_t i = 0; i < rows.size(); ++i) {
    const SurveyRow& row = rows[i];
    window.ApRowEntry[i] = row.entry;
    vcl::TListItem* item = window.lvwApBrowser->Items()->Add();
    item->SetCaption(row.bssid);
    for (const QString* text :
         {&row.essid, &row.channel, &row.signal, &row.rates, &row.capability}) {
      item->SubItems()->Add(*text);
    }
  }
}

template <class W>
void SelectItem(W& window, vcl::TListItem* item) {
  if (item == nullptr) return;
  window.SelectedApRow = item->Index();
  OpenButton(window.btnConnect, window.ButtonImages(), kConnectGlyph);
}

template <class W>
void Click(W& window) {
  vcl::TListItems* items = window.lvwApBrowser->Items();
  if (window.SelectedApRow == -1 || items->Count() == 0) return;
  const bool selected = window.SelectedApRow >= 0 && window.SelectedApRow < items->Count() &&
                        items->Item(window.SelectedApRow)->Selected();
  if (selected) {
    OpenButton(window.btnConnect, window.ButtonImages(), kConnectGlyph);
  } else {
    GreyButton(window.btnConnect);
  }
}

// The survey entry of the row selected, when exactly that row is selected
// and it shows an entry of the survey table.
template <class W>
std::optional<int> SelectedSurveyEntry(const W& window) {
  if (window.lvwApBrowser->SelCount() != 1) return std::nullopt;
  const int row = window.SelectedApRow;
  vcl::TListItems* items = window.lvwApBrowser->Items();
  if (row < 0 || row >= items->Count() || row >= static_cast<int>(window.ApRowEntry.size()) ||
      !items->Item(row)->Selected()) {
    return std::nullopt;
  }
  const int entry = window.ApRowEntry[row];
  const int entries = std::min<int>(devlink::SurveyTable.count, devlink::kSurveyCapacity);
  if (entry < 0 || entry >= entries) return std::nullopt;
  return entry;
}

// Connect's first steps: the entry to join, with the heartbeat stopped;
// nothing (and the heartbeat left alone) without one.
template <class W>
std::optional<int> TakeEntryToJoin(W& window) {
  const std::optional<int> entry = SelectedSurveyEntry(window);
  if (!entry) return std::nullopt;
  window.StopHeartbeat();
  vcl::Application->ProcessMessages();
  return entry;
}

// Under the busy state with the list and both buttons locked: the entry's
// ESSID set, then the apply and join commands; on their success the ESSID
// goes into the General page and the store. False when the login or the set
// failed: the failure has been shown, the list is open again and the
// heartbeat runs. True otherwise; the busy state then lasts until EndJoin.
template <class W>
bool SetEssidAndJoin(W& window, const devlink::SurveyEntry& entry) {
  window.StartOperation();
  window.lvwApBrowser->SetItemIndex(-1);
  window.lvwApBrowser->SetEnabled(false);
  GreyButton(window.btnConnect);
  GreyButton(window.btnRefresh);
  const std::string essid = EntryEssid(entry);
  const JoinSetList list = BuildJoinSetList(essid);
  OpenSelectedDeviceAdapter();
  const devlink::MgmtResult result = SetEssidForJoin(list);
  if (!shell::ShowResultMessage(result, kOperationSet, shell::kOperationResult)) {
    window.FailOperation();
    window.lvwApBrowser->SetEnabled(true);
    OpenRefresh(window);
    browser::CloseDeviceAdapter();
    window.StartHeartbeat();
    return false;
  }
  if (devlink::SendCommandCode(devlink::kCommandApply, kApplyTimeoutMs)) {
    devlink::CommandSucceeds(devlink::kCommandJoin, kJoinTimeoutMs);
    window.edtESSID->SetText(shell::DisplayText(essid));
    char(&stored)[sizeof devlink::DeviceSettings.essid] = devlink::DeviceSettings.essid;
    std::fill(std::begin(stored), std::end(stored), '\0');
    std::copy(essid.begin(), essid.end(), stored);
  }
  return true;
}

// The end of a join whose set succeeded: the busy state left, the list open,
// the adapter closed; the heartbeat's next poll comes about 4 s later.
template <class W>
void EndJoin(W& window) {
  window.FinishOperation();
  window.lvwApBrowser->SetEnabled(true);
  OpenRefresh(window);
  browser::CloseDeviceAdapter();
  window.StartHeartbeat(kJoinMarker);
}

}  // namespace config::ap_browser
