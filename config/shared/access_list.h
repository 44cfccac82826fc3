// The access-control list of both configuration windows: Add checks the
// address typed (Enter in the field acts as Add), Delete removes the
// selected row and numbers the rest again. At most 32 rows: the set request
// has 32 slots for them. A window with WDS also refuses to deny one of its
// WDS peers; it passes that check in.
#pragma once

#include <string>
#include <string_view>

#include "shell/display_text.h"
#include "shell/mac_text.h"
#include "shell/message_form.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/edit.h"

namespace config {

inline constexpr size_t kMacTextLength = 17;

// The first 17 characters of the field, as the address field takes them.
std::string MacFieldText(const vcl::TCustomEdit* edit);
// The message kind of a CheckMacText code that refuses an address: a bad
// format, the device's own, a group or the broadcast address; 0 for any
// other code (an empty text included).
shell::MessageKind MacRefusalKind(shell::MacCheckCode code);
// The message kind that refuses the address text, or 0 when it is a
// station address other than the device's own.
shell::MessageKind AccessListMacFailure(std::string_view text);

// `refusedPeer(text)`: the message kind that the window's own check gives
// the address, or 0.
template <class Window, class PeerCheck>
void AddAccessListRow(Window& w, PeerCheck refusedPeer) {
  constexpr int kAccessListCapacity = 32;
  constexpr shell::MessageKind kListFull = 31;     // "MSG_XFACCESS"
  constexpr shell::MessageKind kRepeatedMac = 33;  // "MSG_XMACREPEAT"
  const auto refuse = [&w](shell::MessageKind kind) {
    shell::ShowResultMessage(0, 0, kind);
    w.metMac->SetFocus();
  };
  vcl::TListItems* rows = w.lvwAccessControl->Items();
  if (rows->Count() >= kAccessListCapacity) return refuse(kListFull);
  const std::string text = MacFieldText(w.metMac);
  if (const shell::MessageKind kind = AccessListMacFailure(text)) return refuse(kind);
  if (const shell::MessageKind kind = refusedPeer(text)) return refuse(kind);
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
  w.MarkModified();
}

template <class Window>
void DeleteAccessListRow(Window& w) {
  vcl::TListItem* selected = w.lvwAccessControl->Selected();
  if (selected == nullptr) return;
  vcl::TListItems* rows = w.lvwAccessControl->Items();
  const int index = selected->Index();
  rows->Delete(index);
  w.MarkModified();
  for (int i = index; i < rows->Count(); ++i) rows->Item(i)->SetCaption(QString::number(i + 1));
}

}  // namespace config
