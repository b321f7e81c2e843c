#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// A kind of file a save dialog offers: the stable name it is remembered by, its name filter, the
// suffix added when none is typed, and what the caller makes of that choice.
template <typename Choice> struct FileType {
    QString name;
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

// Under which name a save dialog remembers its last folder and file type, and the stable names of
// its filters, in their order. A dialog with no name remembers nothing.
struct RememberedAs {
    QString dialog;
    QStringList typeNames;
};

// Asks where to save and as which of the filters; the dialog asks before replacing a file. It
// opens in the folder and with the type last chosen in it, and the type follows a typed extension
// that names another of the filters; an extension none of them names is saved as the chosen type
// only if the user says so. Gives the path and the filter's place in the list, or nothing when the
// user cancelled.
std::optional<std::pair<QString, qsizetype>> askForSavePath(QWidget *parent, const QString &title,
                                                            const QString &fileName,
                                                            const QList<FileFilter> &filters,
                                                            const RememberedAs &remembered = {});

// The same, giving the chosen type's own choice rather than its place in the list, and
// remembering the choice under the dialog's name.
template <typename Choice>
std::optional<SaveTarget<Choice>> askWhereToSave(QWidget *parent, const QString &dialog,
                                                 const QString &title, const QString &fileName,
                                                 const QList<FileType<Choice>> &types)
{
    QList<FileFilter> filters;
    RememberedAs remembered{dialog, {}};
    for (const FileType<Choice> &type : types) {
        filters.append({type.filter, type.suffix});
        remembered.typeNames.append(type.name);
    }
    const auto answer = askForSavePath(parent, title, fileName, filters, remembered);
    if (!answer) {
        return std::nullopt;
    }
    return SaveTarget<Choice>{answer->first, types[answer->second].choice};
}
