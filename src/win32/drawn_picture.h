// A picture the program draws (the map), as a bitmap the system shows pixel
// for pixel.
#pragma once

#include <windows.h>

#include "platform/platform.h"

namespace parlomat {

// A 24-bit top-down DIB section of the picture's pixels, or null when its
// pixels do not fill its size.
HBITMAP bitmapFromPicture(const Picture& picture);

}  // namespace parlomat
