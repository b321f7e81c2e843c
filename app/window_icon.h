#pragma once

#include <QIcon>

// A small cyclic zig-zag over axes, drawn here so the program ships no image files.
QIcon makeWindowIcon();
