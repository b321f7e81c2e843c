#include "app/export/save_dialog.h"

#include <QDir>
#include <QFileDialog>

std::optional<std::pair<QString, qsizetype>> askForSavePath(QWidget *parent, const QString &title,
                                                            const QString &fileName,
                                                            const QList<FileFilter> &filters)
{
    QFileDialog dialog(parent, title, QDir::home().filePath(fileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList names;
    for (const FileFilter &filter : filters) {
        names.append(filter.filter);
    }
    dialog.setNameFilters(names);
    const auto typeOf = [&names](const QString &filter) {
        return std::max<qsizetype>(names.indexOf(filter), 0);
    };
    dialog.setDefaultSuffix(filters.value(0).suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &filters, typeOf](const QString &filter) {
                         dialog.setDefaultSuffix(filters.value(typeOf(filter)).suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::pair{dialog.selectedFiles().first(), typeOf(dialog.selectedNameFilter())};
}
