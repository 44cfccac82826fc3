/*
 * Paints a raised border, a gradient title bar with the caption and a close box around a client
 * picture, and returns the result as a new, larger image. With bsNone the client picture is
 * returned unchanged.
 */
#include "tools/form_renderer/window_frame.h"

#include <QLinearGradient>
#include <QPainter>

#include "vcl/controls/panel.h"

namespace {
constexpr int kBorder = 4;
constexpr int kTitle = 20;
}  // namespace

QImage FrameWindow(const QImage& client, const QString& caption, vcl::TBorderStyle style) {
  if (style == vcl::bsNone) return client;
  // A client of 100 by 50 gives 108 by 78: four pixels on each side, plus 20 for the title.
  QImage framed(client.width() + 2 * kBorder, client.height() + 2 * kBorder + kTitle,
                QImage::Format_ARGB32);
  framed.fill(vcl::ToQColor(vcl::clBtnFace));
  QPainter painter(&framed);
  QRect outer(0, 0, framed.width(), framed.height());
  outer = vcl::DrawBevel(painter, outer, vcl::bvRaised, 1);
  vcl::DrawBevel(painter, outer, vcl::bvRaised, 1);
  // The title covers rows 3 to 21 and the client starts at row 24, so two rows of face colour stay
  // between them.
  const QRect title(kBorder, kBorder - 1, client.width(), kTitle - 1);
  QLinearGradient gradient(title.topLeft(), title.topRight());
  gradient.setColorAt(0, QColor(0x0A, 0x24, 0x6A));
  gradient.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
  painter.fillRect(title, gradient);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The 40 pixels kept free on the right hold the caption clear of the close box.
  painter.drawText(title.adjusted(4, 0, -40, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
  // The close box.
  const QRect close(title.right() - 17, title.top() + 2, 16, 14);
  painter.fillRect(close, vcl::ToQColor(vcl::clBtnFace));
  vcl::DrawBevel(painter, close, vcl::bvRaised, 1);
  painter.setPen(Qt::black);
  painter.drawLine(close.left() + 4, close.top() + 3, close.right() - 4, close.bottom() - 3);
  painter.drawLine(close.left() + 4, close.bottom() - 3, close.right() - 4, close.top() + 3);
  painter.drawImage(kBorder, kBorder + kTitle, client);
  return framed;
}
