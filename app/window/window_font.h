#pragma once

#include <QFont>

// SimSun 12 pt, or the nearest Song-style or other CJK face installed, so captions never show
// as boxes.
QFont windowFont();
