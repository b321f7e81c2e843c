#pragma once

#include <QString>
#include <QStringList>

// What the program remembers between runs, in the user's settings under the application's
// organisation and name. Every value read is checked: one that is missing, of the wrong kind or
// out of range reads as the default, so a damaged settings file never stops the program.
namespace stored_choices {

enum class Language { Chinese, English };

// Chinese unless English was chosen.
Language language();
void setLanguage(Language language);

// The folder a save dialog last saved into and the name of the file type chosen there.
struct SaveDialogChoice {
    QString folder;
    QString typeName;
};

// The dialog's last choice: the folder only if it still exists, the type only if it is one of
// typeNames; empty otherwise.
SaveDialogChoice saveDialogChoice(const QString &dialog, const QStringList &typeNames);
void setSaveDialogChoice(const QString &dialog, const SaveDialogChoice &choice);

} // namespace stored_choices
