#pragma once

#include <QList>
#include <QString>
#include <optional>

class QWidget;

// A kind of file a save dialog offers: its name filter, the suffix added when none is typed, and
// what the caller makes of that choice.
template <typename Choice> struct FileType {
    QString filter;
    QString suffix;
    Choice choice;
};

template <typename Choice> struct SaveTarget {
    QString path;
    Choice choice;
};

struct FileFilter {
    QString filter;
    QString suffix;
};

// Asks where to save and as which of the filters; the dialog asks before replacing a file.
// Gives the path and the filter's place in the list, or nothing when the user cancelled.
std::optional<std::pair<QString, qsizetype>> askForSavePath(QWidget *parent, const QString &title,
                                                            const QString &fileName,
                                                            const QList<FileFilter> &filters);

// The same, giving the chosen type's own choice rather than its place in the list.
template <typename Choice>
std::optional<SaveTarget<Choice>> askWhereToSave(QWidget *parent, const QString &title,
                                                 const QString &fileName,
                                                 const QList<FileType<Choice>> &types)
{
    QList<FileFilter> filters;
    for (const FileType<Choice> &type : types) {
        filters.append({type.filter, type.suffix});
    }
    const auto answer = askForSavePath(parent, title, fileName, filters);
    if (!answer) {
        return std::nullopt;
    }
    return SaveTarget<Choice>{answer->first, types[answer->second].choice};
}
