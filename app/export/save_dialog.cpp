/*
 * Asks for a path and a file type together and settles which type the name really means. The
 * dialog opens with the folder and type last used, if they are remembered; on acceptance the typed
 * extension is weighed against the selected filter, and the user is asked only when no filter
 * knows it. A type is passed around as its index in the list of filters, and the choice is stored
 * only once nothing can cancel it any more.
 */
#include "app/export/save_dialog.h"

#include "app/settings/stored_choices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// A name filter such as "TSV (*.tsv *.txt)" lists its patterns in its last brackets.
QStringList patternsOf(const QString &filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) {
        return {};
    }
    // In "TSV (*.tsv *.txt)" the brackets are at 4 and 16, so the 11 characters from 5 on give
    // "*.tsv" and "*.txt".
    return filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The type a name asks for by its extension: the chosen one or the one the dialog opened with if
// either names it, else the first that does; the chosen one for a name without an extension;
// nothing when no filter names the extension.
std::optional<qsizetype> typeForName(const QList<FileFilter> &filters, const QString &fileName,
                                     qsizetype chosen, qsizetype opened)
{
    if (QFileInfo(fileName).suffix().isEmpty()) {
        return chosen;
    }
    const auto names = [&](qsizetype type) {
        return QDir::match(patternsOf(filters[type].filter), fileName);
    };
    // Several filters may share an extension, so the order matters: if types 0 and 1 both list
    // *.txt and 1 is chosen, "a.txt" stays type 1 instead of falling to the first match.
    for (const qsizetype preferred : {chosen, opened}) {
        if (names(preferred)) {
            return preferred;
        }
    }
    for (qsizetype type = 0; type < filters.size(); ++type) {
        if (names(type)) {
            return type;
        }
    }
    return std::nullopt;
}

bool keepsChosenType(QWidget *parent, const QString &title, const QString &path,
                     const QString &filter)
{
    const QString question =
        QCoreApplication::translate("SaveDialog", "文件名“%1”的扩展名不属于所选的文件类型“%2”。\n"
                                                  "仍按所选类型保存吗？")
            .arg(QFileInfo(path).fileName(), filter);
    // Cancel is the default button, so a stray Enter does not save under a mismatched extension.
    return QMessageBox::question(parent, title, question, QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Save;
}

// Adds the suffix of the type chosen at the moment the name is accepted, however it was chosen.
class SaveFileDialog : public QFileDialog
{
public:
    SaveFileDialog(QWidget *parent, const QString &title, const QString &path,
                   const QList<FileFilter> &filters)
        : QFileDialog(parent, title, path)
        , m_filters(filters)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        QStringList names;
        for (const FileFilter &filter : filters) {
            names.append(filter.filter);
        }
        setNameFilters(names);
    }

    // Finds the index by comparing filter texts, so two types with the same text would both give
    // the first; 0 also serves when none matches.
    qsizetype chosenType() const
    {
        for (qsizetype type = 0; type < m_filters.size(); ++type) {
            if (m_filters[type].filter == selectedNameFilter()) {
                return type;
            }
        }
        return 0;
    }

    void accept() override
    {
        // Has to come before the base class accepts, which is when a name typed without an
        // extension gets the default suffix.
        setDefaultSuffix(m_filters.value(chosenType()).suffix);
        QFileDialog::accept();
    }

private:
    QList<FileFilter> m_filters;
};

} // namespace

// Needs at least one filter, and the remembered type names in the same order as the filters,
// because one index is used for both lists.
std::optional<std::pair<QString, qsizetype>> askForSavePath(QWidget *parent, const QString &title,
                                                            const QString &fileName,
                                                            const QList<FileFilter> &filters,
                                                            const RememberedAs &remembered)
{
    const bool remembers = !remembered.dialog.isEmpty();
    const stored_choices::SaveDialogChoice last =
        remembers ? stored_choices::saveDialogChoice(remembered.dialog, remembered.typeNames)
                  : stored_choices::SaveDialogChoice{};
    // An unknown or empty type name gives -1 from indexOf, which is raised to 0, the first type.
    const qsizetype opened = std::max<qsizetype>(remembered.typeNames.indexOf(last.typeName), 0);
    const QString folder = last.folder.isEmpty() ? QDir::homePath() : last.folder;
    // Only the last extension is exchanged: "chart.v2.png" opened with the suffix "svg" is
    // suggested as "chart.v2.svg".
    const QString name =
        QFileInfo(fileName).completeBaseName() + QLatin1Char('.') + filters.value(opened).suffix;

    SaveFileDialog dialog(parent, title, QDir(folder).filePath(name), filters);
    dialog.selectNameFilter(filters.value(opened).filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }

    const QString path = dialog.selectedFiles().first();
    const qsizetype chosen = dialog.chosenType();
    const std::optional<qsizetype> named =
        typeForName(filters, QFileInfo(path).fileName(), chosen, opened);
    if (!named && !keepsChosenType(parent, title, path, filters.value(chosen).filter)) {
        return std::nullopt;
    }
    // The extension wins over the selected filter: "a.svg" typed with PNG selected gives the SVG
    // type if a filter lists *.svg. The path itself stays as the dialog returned it.
    const qsizetype type = named.value_or(chosen);
    if (remembers) {
        stored_choices::setSaveDialogChoice(
            remembered.dialog, {QFileInfo(path).absolutePath(), remembered.typeNames.value(type)});
    }
    return std::pair{path, type};
}
