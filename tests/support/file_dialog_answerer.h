#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QFileDialog;

// Answers every file dialog as it is shown: picks the given name filter, enters the given path and
// accepts, as a user would, so that tests run the real commands without a person at the keyboard.
// With no path it cancels. A test may look at each dialog as it shows, before it is answered.
class FileDialogAnswerer : public QObject
{
public:
    FileDialogAnswerer();
    ~FileDialogAnswerer() override;

    void answer(const QString &path, const QString &nameFilter);
    void lookAt(std::function<void(const QFileDialog &)> look) { m_look = std::move(look); }
    int dialogsShown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_path;
    QString m_nameFilter;
    std::function<void(const QFileDialog &)> m_look;
    int m_shown = 0;
};
