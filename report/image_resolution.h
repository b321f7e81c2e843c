#pragma once

class QImage;

namespace report {

// Gives the image `dpi` along both sides, in the whole dots per metre an image keeps (and a PNG
// writes as its pHYs).
void setImageDpi(QImage &image, int dpi);

} // namespace report
