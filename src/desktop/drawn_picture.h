// Pictures the program draws, and text beyond its 8-bit letters, as Qt
// shows them.
#pragma once

#include <QFont>
#include <QImage>

#include "platform/platform.h"

namespace parlomat {

// The picture as an image of its device pixels that paints at
// width / scale by height / scale widget pixels, so that on a screen of that
// scale each pixel lands on one of the screen's; null when its pixels do
// not fill its size.
QImage imageFromPicture(const Picture& picture);

// `font` in a face that has the IPA's letters (DejaVu Sans; its condensed
// cut when `condensed`), at the same size.
QFont unicodeTextFont(const QFont& font, bool condensed);

}  // namespace parlomat
