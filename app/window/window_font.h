#pragma once

#include "protocol/language.h"

#include <QFont>

// The face of the window, its menus and its dialogs in the language, always at the window's
// 12 points and normal weight. Chinese: SimSun, or the nearest Song-style or other CJK face
// installed, so captions never show as boxes. English: the platform's interface face (Segoe UI
// on Windows, the desktop's sans-serif elsewhere), whose "l" no one reads as a "1"; what Chinese
// an English screen still shows comes from the platform's fallback for that face.
QFont windowFont(protocol::Language language);
