#pragma once

// Lets Qt draw the run sheet without a display: the offscreen platform unless the caller chose
// one; Windows' own platform needs none.
void chooseDrawingPlatform();
