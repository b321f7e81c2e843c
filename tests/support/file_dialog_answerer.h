#pragma once

#include <QObject>
#include <QString>

// Answers every file dialog as it is shown: picks the given name filter, enters the given path and
// accepts, as a user would, so that tests run the real commands without a person at the keyboard.
class FileDialogAnswerer : public QObject
{
public:
    FileDialogAnswerer();
    ~FileDialogAnswerer() override;

    void answer(const QString &path, const QString &nameFilter);
    int dialogsShown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_path;
    QString m_nameFilter;
    int m_shown = 0;
};
