// The access-control list editor of either window on an access point's
// Access Control page: the store's list holds 00:11:22:33:44:55 and
// 00:AA:BB:CC:DD:EE, and the access control allows it. Window is a window's
// fixture (a ConfigWindowTest) with ShowAccessPoint.
#pragma once

#include <QString>
#include <QStringList>

#include "shell/message_form.h"
#include "shell/message_table.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/testing/user_input.h"

namespace configtest {

template <class Window>
class AccessListTest : public Window {
 protected:
  static constexpr int kAccessControlNode = 6;

  void SetUp() override {
    Window::SetUp();
    this->ShowAccessPoint();
    this->SelectNode(kAccessControlNode);
  }
  // The rows as "number address".
  QStringList Rows() const {
    QStringList rows;
    vcl::TListItems* items = this->window->lvwAccessControl->Items();
    for (int i = 0; i < items->Count(); ++i) {
      rows << items->Item(i)->Caption() + " " + items->Item(i)->SubItems()->Strings(0);
    }
    return rows;
  }
  // Types the text into the empty address field, presses Add (or Enter in
  // the field) and returns the message shown ("" for none).
  QString Add(const QString& text, bool byEnter = false) {
    auto* const window = this->window;
    window->metMac->SetText(QString());
    vcl::testing::UserType(window->metMac, text);
    QString shown;
    this->script.Then([&shown](vcl::TForm& form) {
      shown = shell::MessageForm->Label1->Caption();
      form.SetModalResult(shell::kMessageOk);
    });
    if (byEnter) {
      vcl::testing::UserKey(window->metMac, Qt::Key_Return);
    } else {
      vcl::testing::UserClick(window->btnAddMAC);
    }
    return shown;
  }
  QString AddByEnter(const QString& text) { return Add(text, true); }
  // Appends rows of 02:00:00:00:01:00 on, numbered on from the last.
  void AddRows(int count) {
    vcl::TListItems* items = this->window->lvwAccessControl->Items();
    for (int i = 0; i < count; ++i) {
      vcl::TListItem* row = items->Add();
      row->SetCaption(QString::number(items->Count()));
      row->SubItems()->Add(QString("02:00:00:00:01:%1").arg(i, 2, 16, QChar('0')).toUpper());
    }
  }
};

}  // namespace configtest
