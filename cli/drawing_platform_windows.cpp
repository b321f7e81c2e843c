#include "cli/drawing_platform.h"

// The windows platform, the one the package ships, draws fonts and pages with no window shown.
void chooseDrawingPlatform() {}
