// The title bar and border drawn around a rendered form, so that the picture
// looks like the window a user sees.
#pragma once

#include <QImage>
#include <QString>

#include "vcl/core/types.h"

// The client picture inside a frame with the caption; a form without border
// comes back as it is.
QImage FrameWindow(const QImage& client, const QString& caption, vcl::TBorderStyle style);
