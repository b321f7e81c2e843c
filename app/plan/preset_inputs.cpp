/*
 * Describes a preset and asks for the numbers it is scaled by. The dialog's fields are the
 * preset's values in order with the end amplitude after them, and presetInputs relies on that
 * order to split the answers. The same split serves the check made while the dialog is open and
 * the result given at the end, so the inputs returned have the form `generate` was asked about.
 */
#include "app/plan/preset_inputs.h"

#include "app/plan/generator_check.h"
#include "app/plan/number_inputs_dialog.h"
#include "app/settings/language_in_use.h"
#include "protocol/message_catalogue.h"

#include <QCoreApplication>

namespace {

QString fromView(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString inUse(protocol::Message message)
{
    return fromView(protocol::messageText(message, languageInUse()));
}

// The answers, the end amplitude last, as the preset takes them.
PresetInputs presetInputs(std::vector<std::optional<double>> answers)
{
    PresetInputs inputs;
    // The answers must not be empty, which holds because a field for the end amplitude is always
    // added.
    inputs.until = answers.back();
    // Removed before requiredNumbers, as the end amplitude may be missing while the values may
    // not: answers of 10, 20 and nothing give the values 10 and 20 and no `until`.
    answers.pop_back();
    inputs.values = requiredNumbers(answers);
    return inputs;
}

} // namespace

QString presetDescription(const protocol::Preset &preset)
{
    // The English title in either language, so that a preset is known by it in both.
    QString titles = fromView(protocol::messageText(preset.title, protocol::Language::English));
    if (languageInUse() == protocol::Language::Chinese) {
        // The Chinese title goes in front, a space between the two.
        titles.prepend(inUse(preset.title) + QLatin1Char(' '));
    }
    return QCoreApplication::translate("PresetInputs", "%1（%2，%3）")
        .arg(titles, fromView(preset.standard), fromView(preset.clause));
}

std::optional<PresetInputs> askPresetInputs(
    QWidget *parent, const protocol::Preset &preset,
    const std::function<std::optional<protocol::GeneratorRefusal>(const PresetInputs &)> &generate)
{
    QList<NumberField> fields;
    for (const protocol::PresetValue &value : preset.values) {
        fields.append({inUse(value.title), QString()});
    }
    // Must stay the last field, as presetInputs takes the last answer for the end amplitude.
    fields.append(
        {QCoreApplication::translate("PresetInputs", "结束幅值（可不填）"), QString(), true});
    // The notes are the command line's help, so that both explain a preset alike.
    const QString intro = presetDescription(preset) + QLatin1Char('\n') +
                          inUse(preset.referenceNote) + QLatin1Char('\n') +
                          inUse(protocol::Message::UntilNote) + QLatin1Char('\n') +
                          QCoreApplication::translate("PresetInputs", "表格之后：%1")
                              .arg(inUse(preset.continuationNote));
    const auto valueCount = static_cast<qsizetype>(preset.values.size());
    // Positions in `fields`: with two values they are 0 and 1 for the first and last value and 2
    // for the end amplitude. The reference to `generate` is good for as long as the check is used,
    // since the dialog gives its answers before this function returns.
    const NumbersCheck check =
        generatorCheck({0, std::nullopt, valueCount - 1, std::nullopt, valueCount},
                       [&generate](const std::vector<std::optional<double>> &answers) {
                           return generate(presetInputs(answers));
                       });
    auto answers = NumberInputsDialog::askAllowingEmpty(
        parent, QCoreApplication::translate("PresetInputs", "标准预设"), intro, fields, check);
    if (!answers) {
        return std::nullopt;
    }
    return presetInputs(std::move(*answers));
}
