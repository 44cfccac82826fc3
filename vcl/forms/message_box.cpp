// Application->MessageBox: a small modal form with the text and an OK button,
// built here so that it runs the same modal loop (and test hook) as every form.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include "vcl/controls/buttons.h"
#include "vcl/controls/label.h"
#include "vcl/forms/application.h"

namespace vcl {
namespace {

// The icon kind sits in bits 4 to 7 of the flags, so the mask drops all other bits. SP_CustomBase
// stands for no icon.
QStyle::StandardPixmap IconFor(int flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      return QStyle::SP_MessageBoxCritical;
    case MB_ICONWARNING:
      return QStyle::SP_MessageBoxWarning;
    case MB_ICONINFORMATION:
      return QStyle::SP_MessageBoxInformation;
    default:
      return QStyle::SP_CustomBase;
  }
}

}  // namespace

// Returns IDOK however the box was closed, as the result of ShowModal is not used.
int TApplication::MessageBox(const QString& text, const QString& caption, int flags) {
  TForm* box = vcl::CreateForm<TForm>(nullptr);
  box->SetName(QStringLiteral("MessageBox"));
  box->SetCaption(caption.isEmpty() ? title_ : caption);
  box->SetBorderStyle(bsDialog);
  box->SetPosition(poScreenCenter);

  int left = 16;
  const QStyle::StandardPixmap iconKind = IconFor(flags);
  if (iconKind != QStyle::SP_CustomBase) {
    auto* icon = new QLabel(box->Container());
    icon->setPixmap(QApplication::style()->standardIcon(iconKind).pixmap(32, 32));
    icon->setGeometry(16, 16, 32, 32);
    // The icon covers 16 to 48, so the text starts 12 pixels to its right.
    left = 60;
  }
  auto* label = new TLabel(box);
  label->SetName(QStringLiteral("Message"));
  label->SetParent(box);
  label->SetBounds(left, 20, 10, 10);
  label->SetCaption(text);
  // Auto-size is off while the width is fixed at 420 and comes back on only after word wrap is
  // set. The layout below reads the label's final size.
  if (label->Width() > 420) {
    label->SetAutoSize(false);
    label->SetWidth(420);
    label->SetWordWrap(true);
    label->SetAutoSize(true);
  }
  auto* ok = new TButton(box);
  ok->SetName(QStringLiteral("OK"));
  ok->SetParent(box);
  ok->SetCaption(QStringLiteral("OK"));
  // As both Default and Cancel button, it answers Enter and Esc alike.
  ok->SetDefault(true);
  ok->SetCancel(true);
  ok->SetModalResult(mrOk);

  // With an icon the text area reaches at least to the icon's bottom, 16 + 32 = 48. A label 13
  // high ends at 33, so the button then goes to 48 + 16 = 64; without an icon it goes to 49.
  const int textBottom = std::max(label->Top() + label->Height(), left > 16 ? 48 : 0);
  const int clientWidth = std::max(left + label->Width() + 20, 150);
  const int clientHeight = textBottom + 16 + ok->Height() + 12;
  box->SetClientWidth(clientWidth);
  box->SetClientHeight(clientHeight);
  ok->SetBounds((clientWidth - ok->Width()) / 2, textBottom + 16, ok->Width(), ok->Height());
  box->SetActiveControl(ok);
  box->ShowModal();
  // The modal loop only hides the form, so the box is freed here.
  Free(box);
  return IDOK;
}

}  // namespace vcl
