#include "app/plan/preset_inputs.h"

#include "app/plan/number_inputs_dialog.h"

#include <QCoreApplication>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString presetDescription(const protocol::Preset &preset)
{
    return QStringLiteral("%1 %2（%3，%4）")
        .arg(fromView(preset.chineseTitle), fromView(preset.englishTitle),
             fromView(preset.standard), fromView(preset.clause));
}

std::optional<PresetInputs> askPresetInputs(QWidget *parent, const protocol::Preset &preset)
{
    QList<NumberField> fields;
    for (const protocol::PresetValue &value : preset.values) {
        fields.append({fromView(value.title), QString()});
    }
    fields.append(
        {QCoreApplication::translate("PresetInputs", "结束幅值（可不填）"), QString(), true});
    // The notes are the command line's help, so that both explain a preset alike.
    const QString intro = presetDescription(preset) + QLatin1Char('\n') +
                          fromView(preset.referenceNote) + QLatin1Char('\n') +
                          fromView(protocol::kUntilNote) + QLatin1Char('\n') +
                          QCoreApplication::translate("PresetInputs", "表格之后：%1")
                              .arg(fromView(preset.continuationNote));
    auto answers = NumberInputsDialog::askAllowingEmpty(
        parent, QCoreApplication::translate("PresetInputs", "标准预设"), intro, fields);
    if (!answers) {
        return std::nullopt;
    }
    const std::optional<double> until = answers->back();
    answers->pop_back();
    return PresetInputs{requiredNumbers(*answers), until};
}
