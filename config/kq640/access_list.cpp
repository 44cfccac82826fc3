// The access-control list of the access-point models: Add checks the
// address typed (and Enter in the field acts as Add), Delete removes the
// selected row and numbers the rest again. At most 32 rows: the set request
// has 32 slots for them.
#include <string>

#include "config/kq640/fm_kq640plus.h"
#include "link/state/link_state.h"
#include "shell/display_text.h"
#include "shell/mac_text.h"
#include "shell/message_form.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/radio_group.h"

namespace config {
namespace {

constexpr int kAccessListCapacity = 32;
constexpr size_t kMacTextLength = 17;
constexpr int kDenyItem = 2;
constexpr int kManualWdsItem = 2;

constexpr shell::MessageKind kListFull = 31;       // "MSG_XFACCESS"
constexpr shell::MessageKind kBadMac = 19;         // "MSG_XACCESS"
constexpr shell::MessageKind kOwnMac = 43;         // "MSG_MACITSELF"
constexpr shell::MessageKind kMulticastMac = 44;   // "MSG_MACMULTICAST"
constexpr shell::MessageKind kBroadcastMac = 45;   // "MSG_MACBROADCAST"
constexpr shell::MessageKind kWdsPeerDenied = 52;  // "MSG_WDSAC"
constexpr shell::MessageKind kRepeatedMac = 33;    // "MSG_XMACREPEAT"

std::string MacText(const vcl::TCustomEdit* edit) {
  return shell::TypedBytes(edit->Text()).substr(0, kMacTextLength);
}

// The message kind that refuses the text, or 0 when CheckMacText accepts it.
shell::MessageKind MacFailure(std::string_view text) {
  switch (shell::MacCheckCodeOf(shell::CheckMacText(text, devlink::DeviceSettings.mac))) {
    case shell::MacCheckCode::kAcceptable:
      return 0;
    case shell::MacCheckCode::kOwnAddress:
      return kOwnMac;
    case shell::MacCheckCode::kGroupAddress:
      return kMulticastMac;
    case shell::MacCheckCode::kBroadcast:
      return kBroadcastMac;
    default:
      return kBadMac;
  }
}

}  // namespace

void TfmKQ640Plus::btnAddMACClick(vcl::TObject*) {
  const auto refuse = [this](shell::MessageKind kind) {
    shell::ShowResultMessage(0, 0, kind);
    metMac->SetFocus();
  };
  vcl::TListItems* rows = lvwAccessControl->Items();
  if (rows->Count() >= kAccessListCapacity) return refuse(kListFull);
  const std::string text = MacText(metMac);
  if (const shell::MessageKind kind = MacFailure(text)) return refuse(kind);
  if (gbxConfAccessControl->Visible() && rgpAccessControl->ItemIndex() == kDenyItem &&
      rgpWDSMode->ItemIndex() == kManualWdsItem) {
    for (const vcl::TEdit* peer : {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4}) {
      if (MacText(peer) == text) return refuse(kWdsPeerDenied);
    }
  }
  const QString shown = shell::DisplayText(text);
  for (int i = 0; i < rows->Count(); ++i) {
    vcl::TListItem* row = rows->Item(i);
    if (row->SubItems()->Count() > 0 && row->SubItems()->Strings(0) == shown) {
      return refuse(kRepeatedMac);
    }
  }
  vcl::TListItem* row = rows->Add();
  row->SetCaption(QString::number(rows->Count()));
  row->SubItems()->Add(shown);
  MarkModified();
}

void TfmKQ640Plus::btnDeleteMACClick(vcl::TObject*) {
  vcl::TListItem* selected = lvwAccessControl->Selected();
  if (selected == nullptr) return;
  vcl::TListItems* rows = lvwAccessControl->Items();
  const int index = selected->Index();
  rows->Delete(index);
  MarkModified();
  for (int i = index; i < rows->Count(); ++i) rows->Item(i)->SetCaption(QString::number(i + 1));
}

void TfmKQ640Plus::metMacKeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  if (Key == 13) btnAddMACClick(Sender);
}

}  // namespace config
