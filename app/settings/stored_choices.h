#pragma once

#include "protocol/language.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the program remembers between runs, in the user's settings under the application's
// organisation and name. Every value read is checked: one that is missing, of the wrong kind or
// out of range reads as the default, so a damaged settings file never stops the program.
namespace stored_choices {

// Chinese unless English was chosen.
protocol::Language language();
void setLanguage(protocol::Language language);

// The folder a file dialog of the name last chose a file in, only if it still exists; empty
// otherwise. The open and save dialogs of one name share it, as the plan's do.
QString dialogFolder(const QString &dialog);
void setDialogFolder(const QString &dialog, const QString &folder);

// The folder a save dialog last saved into and the name of the file type chosen there.
struct SaveDialogChoice {
    QString folder;
    QString typeName;
};

// The dialog's last choice: its folder as dialogFolder gives it, the type only if it is one of
// typeNames, empty otherwise.
SaveDialogChoice saveDialogChoice(const QString &dialog, const QStringList &typeNames);
void setSaveDialogChoice(const QString &dialog, const SaveDialogChoice &choice);

// The plan dialog's options as last left, each by the name it is offered under, and its place.
struct PlanDialogChoices {
    std::optional<QString> zeroOption;
    std::optional<QString> timeMode;
    std::optional<QString> timeValue;
    std::optional<QString> decimals;
    std::optional<QString> timeDecimals;
    std::optional<QString> firstDirection;
    std::optional<bool> endAtZero;
    std::optional<QString> unit;
    std::optional<QString> shape;
    std::optional<QString> sampleInterval;
    std::optional<QString> maxStep;
    std::optional<QRect> geometry;
};

// What the plan dialog offers, against which the stored choices are checked.
struct PlanDialogOffers {
    QStringList zeroOptions;
    QStringList timeModes;
    QStringList decimals;
    QStringList timeDecimals;
    QStringList firstDirections;
    std::function<bool(const QString &)> allowsUnit;
    QStringList shapes;
    std::function<bool(const QString &)> allowsSampleInterval;
    std::function<bool(const QString &)> allowsMaxStep;
};

// Each choice only if it is among those offered (a unit, sample interval or largest step that its
// check takes, a place of a size above zero); nothing otherwise. Whether the place is on a screen
// is the window system's to say.
PlanDialogChoices planDialogChoices(const PlanDialogOffers &offers);
void setPlanDialogChoices(const PlanDialogChoices &choices);

} // namespace stored_choices
