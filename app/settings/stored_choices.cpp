/*
 * Keeps the user's choices in QSettings and hands them back only after a check. Reads go through
 * storedText, which turns a missing value or one that is not a string into nothing; storedFolder,
 * storedAmong and storedChecked then narrow that text further, and the window geometry alone is
 * read as a rectangle. Writes store what they are given unchecked, so the reading side carries the
 * validation. Each function opens its own QSettings; objects in one process share their pending
 * changes, so a value just set is read back at once.
 */
#include "app/settings/stored_choices.h"

#include <QDir>
#include <QSettings>
#include <optional>

namespace stored_choices {

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kEnglish = QStringLiteral("en");
const QString kChinese = QStringLiteral("zh_CN");

// Under the group the save dialogs have used from the first, so that the folders they remembered
// are kept.
QString dialogKey(const QString &dialog, const char *value)
{
    // The name and the value's key are filled in together, so a % sign within the dialog's name is
    // not taken for a place to fill. The name "plan" with "folder" gives saveDialogs/plan/folder.
    return QStringLiteral("saveDialogs/%1/%2").arg(dialog, QLatin1String(value));
}

// A text value, or nothing when it is missing or of another kind (a list, from a damaged line).
std::optional<QString> storedText(const QString &key)
{
    const QVariant value = QSettings().value(key);
    // The type is tested before any conversion, because toString() would turn a number into text
    // and a missing value into an empty string, and both would then pass as stored choices.
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

// A folder that is still there, or nothing.
std::optional<QString> storedFolder(const QString &key)
{
    std::optional<QString> folder = storedText(key);
    // A relative path is refused since it would be resolved against the current directory, which
    // may differ from run to run.
    if (folder && QDir::isAbsolutePath(*folder) && QDir(*folder).exists()) {
        return folder;
    }
    return std::nullopt;
}

// The slash makes a QSettings group. The helpers that take a bare key add this prefix themselves,
// while storedText and direct reads need the full key.
const QString kPlanDialogGroup = QStringLiteral("planDialog/");

std::optional<QString> storedAmong(const QString &key, const QStringList &offered)
{
    std::optional<QString> text = storedText(kPlanDialogGroup + key);
    return text && offered.contains(*text) ? text : std::nullopt;
}

// A choice without a value leaves the stored one as it was; nothing is removed.
void storeIfGiven(QSettings &settings, const QString &key, const std::optional<QString> &value)
{
    if (value) {
        settings.setValue(kPlanDialogGroup + key, *value);
    }
}

// A yes or no by its word, so that it reads back as one whatever the settings' format.
const QString kNo = QStringLiteral("false");
const QString kYes = QStringLiteral("true");

// A text its check takes, or nothing; none without a check.
std::optional<QString> storedChecked(const QString &key,
                                     const std::function<bool(const QString &)> &allows)
{
    std::optional<QString> text = storedText(kPlanDialogGroup + key);
    return text && allows && allows(*text) ? text : std::nullopt;
}

// Three outcomes: "true" and "false" give a bool, and any other text, such as "1", gives nothing,
// so that an absent choice is not mistaken for no.
std::optional<bool> storedYesOrNo(const QString &key)
{
    const std::optional<QString> word = storedAmong(key, {kNo, kYes});
    return word ? std::optional(*word == kYes) : std::nullopt;
}

std::optional<QString> yesOrNoWord(const std::optional<bool> &value)
{
    return value ? std::optional(*value ? kYes : kNo) : std::nullopt;
}

} // namespace

protocol::Language language()
{
    // An empty optional never equals a string, so a missing, damaged or unknown value falls to
    // Chinese.
    return storedText(kLanguageKey) == kEnglish ? protocol::Language::English
                                                : protocol::Language::Chinese;
}

void setLanguage(protocol::Language language)
{
    QSettings().setValue(kLanguageKey,
                         language == protocol::Language::English ? kEnglish : kChinese);
}

QString dialogFolder(const QString &dialog)
{
    return storedFolder(dialogKey(dialog, "folder")).value_or(QString());
}

void setDialogFolder(const QString &dialog, const QString &folder)
{
    QSettings().setValue(dialogKey(dialog, "folder"), folder);
}

// Folder and type are checked apart: a deleted folder does not lose the type, nor an unknown type
// the folder.
SaveDialogChoice saveDialogChoice(const QString &dialog, const QStringList &typeNames)
{
    SaveDialogChoice choice;
    choice.folder = dialogFolder(dialog);
    const std::optional<QString> type = storedText(dialogKey(dialog, "type"));
    if (type && typeNames.contains(*type)) {
        choice.typeName = *type;
    }
    return choice;
}

void setSaveDialogChoice(const QString &dialog, const SaveDialogChoice &choice)
{
    setDialogFolder(dialog, choice.folder);
    QSettings().setValue(dialogKey(dialog, "type"), choice.typeName);
}

PlanDialogChoices planDialogChoices(const PlanDialogOffers &offers)
{
    PlanDialogChoices choices;
    choices.zeroOption = storedAmong(QStringLiteral("zeroOption"), offers.zeroOptions);
    choices.timeMode = storedAmong(QStringLiteral("timeMode"), offers.timeModes);
    // Free text with no list to match, so storedText reads it directly and the group has to be
    // added here.
    choices.timeValue = storedText(kPlanDialogGroup + QStringLiteral("timeValue"));
    choices.decimals = storedAmong(QStringLiteral("decimals"), offers.decimals);
    choices.timeDecimals = storedAmong(QStringLiteral("timeDecimals"), offers.timeDecimals);
    choices.firstDirection = storedAmong(QStringLiteral("firstDirection"), offers.firstDirections);
    choices.endAtZero = storedYesOrNo(QStringLiteral("endAtZero"));
    choices.unit = storedChecked(QStringLiteral("unit"), offers.allowsUnit);
    choices.shape = storedAmong(QStringLiteral("shape"), offers.shapes);
    choices.sampleInterval =
        storedChecked(QStringLiteral("sampleInterval"), offers.allowsSampleInterval);
    choices.maxStep = storedChecked(QStringLiteral("maxStep"), offers.allowsMaxStep);
    const QVariant geometry = QSettings().value(kPlanDialogGroup + QStringLiteral("geometry"));
    // QSettings restores a rectangle with its own type, so other kinds are refused before toRect()
    // is used. A stored size of 0 by 300 is refused too, and the geometry stays unset.
    if (geometry.typeId() == QMetaType::QRect && geometry.toRect().width() > 0 &&
        geometry.toRect().height() > 0) {
        choices.geometry = geometry.toRect();
    }
    return choices;
}

// The keys must match those planDialogChoices reads; a key changed on one side only would make
// that choice read as missing.
void setPlanDialogChoices(const PlanDialogChoices &choices)
{
    QSettings settings;
    storeIfGiven(settings, QStringLiteral("zeroOption"), choices.zeroOption);
    storeIfGiven(settings, QStringLiteral("timeMode"), choices.timeMode);
    storeIfGiven(settings, QStringLiteral("timeValue"), choices.timeValue);
    storeIfGiven(settings, QStringLiteral("decimals"), choices.decimals);
    storeIfGiven(settings, QStringLiteral("timeDecimals"), choices.timeDecimals);
    storeIfGiven(settings, QStringLiteral("firstDirection"), choices.firstDirection);
    storeIfGiven(settings, QStringLiteral("endAtZero"), yesOrNoWord(choices.endAtZero));
    storeIfGiven(settings, QStringLiteral("unit"), choices.unit);
    storeIfGiven(settings, QStringLiteral("shape"), choices.shape);
    storeIfGiven(settings, QStringLiteral("sampleInterval"), choices.sampleInterval);
    storeIfGiven(settings, QStringLiteral("maxStep"), choices.maxStep);
    if (choices.geometry) {
        settings.setValue(kPlanDialogGroup + QStringLiteral("geometry"), *choices.geometry);
    }
}

} // namespace stored_choices
