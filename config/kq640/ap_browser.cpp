// The AP Browser page of a station: the site survey lists the access points
// of the station's network type, and Connect makes the station join the one
// selected (its ESSID set, applied, then the join command).
#include <algorithm>
#include <cstring>
#include <string>

#include "browser/device_adapter.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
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
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/forms/application.h"

namespace config {
namespace {

constexpr int kRefreshGlyph = 6;
constexpr int kConnectGlyph = 7;
constexpr int kSurveyMarker = 1;  // the heartbeat skips its next tick
constexpr int kJoinMarker = 2;    // ... and waits 3 s for the one after
constexpr uint16_t kSurveyTimeoutMs = 10000;
constexpr uint16_t kApplyTimeoutMs = 1000;
constexpr uint16_t kJoinTimeoutMs = 3000;
constexpr uint8_t kStationMode = 2;
constexpr uint8_t kSecurityWpa = 2;

// The ESSID of a survey entry: at most 32 characters.
std::string EntryEssid(const devlink::SurveyEntry& entry) {
  return std::string(entry.essid, strnlen(entry.essid, devlink::kSurveyEssidSize - 1));
}

}  // namespace

void TfmKQ640Plus::btnRefreshClick(vcl::TObject*) {
  StopHeartbeat();
  vcl::Application->ProcessMessages();
  StartOperation();
  lvwApBrowser->SetItemIndex(-1);
  lvwApBrowser->SetEnabled(false);
  GreyButton(btnConnect);
  GreyButton(btnRefresh);
  OpenSelectedDeviceAdapter();
  if (RunSiteSurvey()) {
    FillApBrowser();
    FinishOperation();
  } else {
    kq640::HeartbeatLoggedIn = 0;
    FailOperation();
  }
  browser::CloseDeviceAdapter();
  lvwApBrowser->SetEnabled(true);
  OpenButton(btnRefresh, kq640PlusBtnImageList, kRefreshGlyph);
  StartHeartbeat(kSurveyMarker);
}

bool TfmKQ640Plus::RunSiteSurvey() {
  lvwApBrowser->Items()->Clear();
  return devlink::FetchSiteSurvey(kSurveyTimeoutMs);
}

void TfmKQ640Plus::FillApBrowser() {
  ApRowEntry.fill(0);
  const devlink::DeviceSettingsRecord& stored = devlink::DeviceSettings;
  if (stored.wirelessMode != kStationMode) {
    lvwApBrowser->SetEnabled(true);
    OpenButton(btnRefresh, kq640PlusBtnImageList, kRefreshGlyph);
    return;
  }
  const std::vector<SurveyRow> rows =
      BuildSurveyRows(devlink::SurveyTable, stored.networkType, WpaWording::kPskOrWpa);
  for (size_t i = 0; i < rows.size(); ++i) {
    const SurveyRow& row = rows[i];
    ApRowEntry[i] = row.entry;
    vcl::TListItem* item = lvwApBrowser->Items()->Add();
    item->SetCaption(row.bssid);
    for (const QString* text :
         {&row.essid, &row.channel, &row.signal, &row.rates, &row.capability}) {
      item->SubItems()->Add(*text);
    }
  }
}

void TfmKQ640Plus::lvwApBrowserSelectItem(vcl::TObject*, vcl::TListItem* Item, bool) {
  if (Item == nullptr) return;
  SelectedApRow = Item->Index();
  OpenButton(btnConnect, kq640PlusBtnImageList, kConnectGlyph);
}

void TfmKQ640Plus::lvwApBrowserClick(vcl::TObject*) {
  vcl::TListItems* items = lvwApBrowser->Items();
  if (SelectedApRow == -1 || items->Count() == 0) return;
  const bool selected = SelectedApRow >= 0 && SelectedApRow < items->Count() &&
                        items->Item(SelectedApRow)->Selected();
  if (selected) {
    OpenButton(btnConnect, kq640PlusBtnImageList, kConnectGlyph);
  } else {
    GreyButton(btnConnect);
  }
}

std::optional<int> TfmKQ640Plus::SelectedSurveyEntry() const {
  const int row = SelectedApRow;
  vcl::TListItems* items = lvwApBrowser->Items();
  if (row < 0 || row >= items->Count() || row >= static_cast<int>(ApRowEntry.size()) ||
      !items->Item(row)->Selected()) {
    return std::nullopt;
  }
  const int entry = ApRowEntry[row];
  const int entries = std::min<int>(devlink::SurveyTable.count, devlink::kSurveyCapacity);
  if (entry < 0 || entry >= entries) return std::nullopt;
  return entry;
}

void TfmKQ640Plus::btnConnectClick(vcl::TObject*) {
  if (lvwApBrowser->SelCount() != 1) return;
  // The row remembered must be the one selected, and it must show an entry
  // of the survey table.
  const std::optional<int> entryIndex = SelectedSurveyEntry();
  if (!entryIndex) return;
  StopHeartbeat();
  vcl::Application->ProcessMessages();
  const devlink::SurveyEntry entry = devlink::SurveyTable.entries[*entryIndex];
  if (entry.security == kSecurityWpa) {
    ShowNumberedMessage(kMessageWpaNotJoinable);
    GreyButton(btnConnect);
    StartHeartbeat(kJoinMarker);
    return;
  }
  if (!ShowNumberedMessage(kQuestionJoin)) {
    GreyButton(btnConnect);
    StartHeartbeat(kJoinMarker);
    return;
  }

  StartOperation();
  lvwApBrowser->SetItemIndex(-1);
  lvwApBrowser->SetEnabled(false);
  GreyButton(btnConnect);
  GreyButton(btnRefresh);
  const std::string essid = EntryEssid(entry);
  const JoinSetList list = BuildJoinSetList(essid);
  OpenSelectedDeviceAdapter();
  const devlink::MgmtResult result = SetEssidForJoin(list);
  if (!shell::ShowResultMessage(result, kOperationSet, shell::kOperationResult)) {
    FailOperation();
    lvwApBrowser->SetEnabled(true);
    OpenButton(btnRefresh, kq640PlusBtnImageList, kRefreshGlyph);
    browser::CloseDeviceAdapter();
    StartHeartbeat();
    return;
  }
  if (devlink::SendCommandCode(devlink::kCommandApply, kApplyTimeoutMs)) {
    devlink::CommandSucceeds(devlink::kCommandJoin, kJoinTimeoutMs);
    edtESSID->SetText(shell::DisplayText(essid));
    char(&stored)[sizeof devlink::DeviceSettings.essid] = devlink::DeviceSettings.essid;
    std::fill(std::begin(stored), std::end(stored), '\0');
    std::copy(essid.begin(), essid.end(), stored);
  }
  lblConfStatusText->SetCaption(QString());
  lblLinkquanlitytext->SetCaption(QString());
  pbrConfLinkquality->SetPosition(0);
  lblLinkquanlitytext->SetCaption(QStringLiteral("0%"));
  lblConfStatusText->SetCaption(shell::LangDisplayText("SM_SCAN"));
  tvwKQ640Plus->SetSelected(kq640::ConfigGeneralNode);
  FinishOperation();
  lvwApBrowser->SetEnabled(true);
  OpenButton(btnRefresh, kq640PlusBtnImageList, kRefreshGlyph);
  browser::CloseDeviceAdapter();
  StartHeartbeat(kJoinMarker);
}

}  // namespace config
