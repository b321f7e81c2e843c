#pragma once

#include <QList>
#include <QString>

class QWidget;

// A kind of file a save dialog offers: its name filter and the suffix added when none is typed.
struct FileType {
    QString filter;
    QString suffix;
};

struct SaveTarget {
    QString path; // empty when the user cancelled
    qsizetype type = 0;
};

// Asks where to save and as which type; the dialog asks before replacing a file.
SaveTarget askWhereToSave(QWidget *parent, const QString &title, const QString &fileName,
                          const QList<FileType> &types);
