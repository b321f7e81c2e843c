// The plan dialog's generators: linear and geometric ladders and the standard presets.
#include "app/plan/generator_check.h"
#include "app/plan/number_inputs_dialog.h"
#include "app/plan/plan_dialog.h"
#include "app/plan/plan_options_box.h"
#include "app/plan/preset_chooser.h"
#include "app/plan/preset_inputs.h"
#include "protocol/number_writing.h"
#include "protocol/plan_generators.h"
#include "protocol/plan_presets.h"

// The check handed to the input dialog builds the ladder as it tests the answers, so once the
// dialog is accepted the ladder is ready to append. With the default answers 10, 100 and 2 the
// levels are 10, 20 and so on to 100: ten levels of two cycles.
void PlanDialog::addLinearLadder()
{
    protocol::LoadingPlan ladder;
    // The step and the final amplitude as typed, so that the levels count on their decimals.
    const auto makeLadder = [&ladder](const std::vector<std::optional<double>> &answers,
                                      const QStringList &texts) {
        // The check can run more than once on the same ladder; without this reset a second run
        // would add its stages to those of the first.
        ladder = {};
        return protocol::appendLinearLadder(ladder, texts[0].toStdString(), texts[1].toStdString(),
                                            protocol::generatorCycles(requiredNumbers(answers)[2]));
    };
    if (NumberInputsDialog::ask(
            this, tr("线性阶梯"),
            tr("各级幅值为步长的 1、2、3…倍，直到结束幅值，每级循环次数相同。"),
            {{tr("步长"), QStringLiteral("10")},
             {tr("结束幅值"), QStringLiteral("100")},
             {tr("每级循环次数"), QStringLiteral("2")}},
            generatorCheck({0, std::nullopt, 1, 2, std::nullopt}, makeLadder))) {
        appendGenerated(ladder);
    }
}

// Works like addLinearLadder, but computes from the parsed numbers instead of the typed texts.
// With the defaults the levels go 1, 1.4, 1.96 and on to about 7.53; the next would be 10.54, so
// the last level is the end amplitude, 10.
void PlanDialog::addGeometricLadder()
{
    protocol::LoadingPlan ladder;
    const auto makeLadder = [&ladder](const std::vector<std::optional<double>> &answers) {
        // The indices below follow the order of the inputs in the dialog: first amplitude, ratio,
        // end amplitude, cycles. Reordering the inputs means changing these and the list given to
        // generatorCheck.
        const std::vector<double> values = requiredNumbers(answers);
        ladder = {};
        return protocol::appendGeometricLadder(ladder, values[0], values[1], values[2],
                                               protocol::generatorCycles(values[3]));
    };
    if (NumberInputsDialog::ask(
            this, tr("几何阶梯"),
            tr("各级幅值从首级幅值起逐级乘以比值，最后一级为结束幅值，每级循环次数相同。"),
            {{tr("首级幅值"), QStringLiteral("1")},
             {tr("比值"), QStringLiteral("1.4")},
             {tr("结束幅值"), QStringLiteral("10")},
             {tr("每级循环次数"), QStringLiteral("2")}},
            generatorCheck({0, 1, 2, 3, std::nullopt}, makeLadder))) {
        appendGenerated(ladder);
    }
}

void PlanDialog::addPreset()
{
    QStringList descriptions;
    for (const protocol::Preset &preset : protocol::presets()) {
        descriptions.append(presetDescription(preset));
    }
    // The descriptions were appended in the order of presets(), so the picked row is also the
    // index of the preset.
    const std::optional<qsizetype> picked = choosePreset(this, descriptions);
    if (!picked) {
        return;
    }
    const protocol::Preset &preset = protocol::presets()[static_cast<std::size_t>(*picked)];
    protocol::LoadingPlan history;
    const auto inputs =
        askPresetInputs(this, preset, [this, &history, &preset](const PresetInputs &given) {
            // Starts from an empty plan on each run, then applies the options again, since the
            // reset drops them too.
            history = {};
            // Its end amplitude reaches the levels as this plan writes them.
            m_options->applyTo(history);
            return protocol::appendPreset(history, preset, given.values, given.until);
        });
    // The source changes only once the inputs are accepted; cancelling keeps the preset noted
    // before.
    if (inputs) {
        // Keeps a pointer into presets(), so that list must outlive its use in the run sheet's
        // header.
        m_source.preset = &preset;
        m_source.presetValues.clear();
        for (const double value : inputs->values) {
            m_source.presetValues.push_back(protocol::writeShortest(value));
        }
        appendGenerated(history);
    }
}
