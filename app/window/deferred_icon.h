#pragma once

#include <QIcon>
#include <functional>

// An icon that is made only when it is first drawn, measured or asked for its pixmaps, and is
// from then on the icon `make` returned: for icons a start-up would otherwise pay to draw or read
// though nothing shows them yet. It reports itself not null before it is made, so it suits icons
// that exist, as an image built into Qt or one the program draws.
QIcon deferredIcon(std::function<QIcon()> make);
