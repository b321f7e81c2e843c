#include "app/settings/stored_choices.h"

#include <QDir>
#include <QSettings>
#include <optional>

namespace stored_choices {

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kEnglish = QStringLiteral("en");
const QString kChinese = QStringLiteral("zh_CN");

QString saveDialogKey(const QString &dialog, const char *value)
{
    return QStringLiteral("saveDialogs/%1/%2").arg(dialog, QLatin1String(value));
}

// A text value, or nothing when it is missing or of another kind (a list, from a damaged line).
std::optional<QString> storedText(const QString &key)
{
    const QVariant value = QSettings().value(key);
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

} // namespace

Language language()
{
    return storedText(kLanguageKey) == kEnglish ? Language::English : Language::Chinese;
}

void setLanguage(Language language)
{
    QSettings().setValue(kLanguageKey, language == Language::English ? kEnglish : kChinese);
}

SaveDialogChoice saveDialogChoice(const QString &dialog, const QStringList &typeNames)
{
    SaveDialogChoice choice;
    const std::optional<QString> folder = storedText(saveDialogKey(dialog, "folder"));
    if (folder && QDir::isAbsolutePath(*folder) && QDir(*folder).exists()) {
        choice.folder = *folder;
    }
    const std::optional<QString> type = storedText(saveDialogKey(dialog, "type"));
    if (type && typeNames.contains(*type)) {
        choice.typeName = *type;
    }
    return choice;
}

void setSaveDialogChoice(const QString &dialog, const SaveDialogChoice &choice)
{
    QSettings settings;
    settings.setValue(saveDialogKey(dialog, "folder"), choice.folder);
    settings.setValue(saveDialogKey(dialog, "type"), choice.typeName);
}

} // namespace stored_choices
