#include "app/export/save_dialog.h"

#include <QDir>
#include <QFileDialog>

SaveTarget askWhereToSave(QWidget *parent, const QString &title, const QString &fileName,
                          const QList<FileType> &types)
{
    QFileDialog dialog(parent, title, QDir::home().filePath(fileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileType &type : types) {
        filters.append(type.filter);
    }
    dialog.setNameFilters(filters);
    const auto typeOf = [&filters](const QString &filter) {
        return std::max<qsizetype>(filters.indexOf(filter), 0);
    };
    dialog.setDefaultSuffix(types.value(0).suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &types, typeOf](const QString &filter) {
                         dialog.setDefaultSuffix(types.value(typeOf(filter)).suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return {dialog.selectedFiles().first(), typeOf(dialog.selectedNameFilter())};
}
