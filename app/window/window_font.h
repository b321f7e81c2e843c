#pragma once

#include "protocol/language.h"

#include <QFont>

// The face of the window, its menus and its dialogs in the language, always at the window's
// 12 points and normal weight. Chinese: SimSun, or the nearest Song-style or other CJK face
// installed, so captions never show as boxes. English: the platform's interface face (Segoe UI
// on Windows, the desktop's sans-serif elsewhere), whose "l" no one reads as a "1"; what Chinese
// an English screen still shows comes from the platform's fallback for that face.
QFont windowFont(protocol::Language language);

// The face of the window's own controls: windowFont, but in Chinese not merged with other faces,
// since the Song faces have every character the controls show (their GB2312 captions, the
// numbers) and Qt would otherwise ask the platform, for each script, which faces to fall back on.
// A character typed into a field that the face lacks shows as a box; menus, message boxes and
// dialogs, which may show any file's name, keep windowFont.
QFont windowControlsFont(protocol::Language language);

// Makes a font the application's for as long as it lives, then gives the application its own
// back. Qt's line edits lay out their first text in the application's font before they take
// their parent's; lent the window's own face while the window's controls are made, they spare
// the start-up a second search of the platform's faces and a second engine for the face, for
// the merging font that only menus and dialogs show.
class ApplicationFontLent
{
public:
    explicit ApplicationFontLent(const QFont &font);
    ~ApplicationFontLent();
    ApplicationFontLent(const ApplicationFontLent &) = delete;
    ApplicationFontLent &operator=(const ApplicationFontLent &) = delete;

private:
    QFont m_own;
};
