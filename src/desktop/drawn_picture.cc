/*
 * Turns a Picture (width by height 32-bit pixel values plus a scale) into an opaque QImage
 * carrying that scale as its device pixel ratio. It also makes a copy of a font set to DejaVu Sans
 * or its condensed cut.
 */
#include "desktop/drawn_picture.h"

#include <QStringList>
#include <cstring>

namespace parlomat {

QImage imageFromPicture(const Picture& picture) {
  // Refuses empty or oversized dimensions, a pixel count other than width times height, and a
  // scale that is not positive; the !(> 0) form also refuses NaN.
  if (picture.width <= 0 || picture.height <= 0 || picture.width > 0x7FFF || picture.height > 0x7FFF ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height) || !(picture.scale > 0))
    return {};
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < picture.height; ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const uint32_t* in = picture.pixels.data() + size_t(y) * size_t(picture.width);
    // The top byte is forced to 0xFF, so any alpha in the source is dropped.
    for (int x = 0; x < picture.width; ++x) out[x] = 0xFF000000u | (in[x] & 0xFFFFFFu);
  }
  image.setDevicePixelRatio(picture.scale);
  return image;
}

QFont unicodeTextFont(const QFont& font, bool condensed) {
  QFont unicode = font;
  // Both cuts carry the IPA extensions and the stress and length marks.
  unicode.setFamilies({condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans")});
  // The hint lets font matching fall back to some sans-serif family when the named one is missing.
  unicode.setStyleHint(QFont::SansSerif);
  return unicode;
}

}  // namespace parlomat
