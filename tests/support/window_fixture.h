#pragma once

#include "app/window/main_window.h"
#include "tests/support/named_child.h"

#include <QImage>
#include <QStringList>
#include <memory>

class ProtocolList;

// The items of a list box, top to bottom.
QStringList items(const ProtocolList &list);

// Everything the window shows that a command may change, to compare before and after.
struct WindowState {
    QStringList times;
    QStringList amplitudes;
    QString timeColumn;
    QString amplitudeColumn;
    bool timeColumnVisible = false;
    bool amplitudeColumnVisible = false;
    QImage chart;

    bool operator==(const WindowState &) const = default;
};

// The main window shown for a test, with its controls found by name as a user finds them.
class WindowFixture
{
public:
    // Shows a new window; false when it never became exposed.
    bool open();
    void close() { m_window.reset(); }

    MainWindow *window() const { return m_window.get(); }
    template <typename T> T *control(const char *name) const
    {
        return namedChild<T>(m_window.get(), name);
    }

    void setInputs(const QString &cycles, const QString &step, const QString &finalAmplitude,
                   const QString &zeroOption) const;
    void clickGenerate() const;
    WindowState state() const;
    // Text1, Text2, Text5 and Combo1's text.
    QStringList inputs() const;

private:
    std::unique_ptr<MainWindow> m_window;
};
