/*
 * Turns a generator's refusal into a message at one field of its dialog. The check made by
 * generatorCheck runs the generator on the numbers read, then asks fieldAtFault for the index and
 * generatorRefusalText for the words. A refusal does not say which number caused it, so
 * firstBreaking applies the rule again to the values.
 */
#include "app/plan/generator_check.h"

#include "app/plan/plan_texts.h"
#include "protocol/plan_summary.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The first of the fields whose value breaks the rule, if any does.
std::optional<qsizetype> firstBreaking(std::span<const std::optional<double>> values,
                                       std::initializer_list<std::optional<qsizetype>> fields,
                                       bool (*breaks)(double))
{
    // The order of the list decides which of several bad fields is named. A field the dialog
    // lacks, one beyond the values and one left empty are passed over.
    for (const std::optional<qsizetype> field : fields) {
        if (!field || *field >= static_cast<qsizetype>(values.size())) {
            continue;
        }
        const std::optional<double> value = values[static_cast<std::size_t>(*field)];
        if (value && breaks(*value)) {
            return field;
        }
    }
    return std::nullopt;
}

} // namespace

qsizetype fieldAtFault(protocol::GeneratorRefusal refusal,
                       std::span<const std::optional<double>> values, const GeneratorFields &fields)
{
    using protocol::GeneratorRefusal;
    switch (refusal) {
    case GeneratorRefusal::NotPositiveFinite:
        // With 5, 0 and 40 as first, ratio and last, 5 passes and 0 breaks the rule, so the ratio
        // is named. The negated test also catches NaN.
        return firstBreaking(values, {fields.first, fields.ratio, fields.last},
                             [](double value) { return !(std::isfinite(value) && value > 0); })
            .value_or(fields.first);
    case GeneratorRefusal::AmplitudeTooLarge:
        return firstBreaking(values, {fields.first, fields.last},
                             [](double value) { return value > protocol::kMaxPlanAmplitude; })
            .value_or(fields.last);
    case GeneratorRefusal::RatioNotAboveOne:
        return fields.ratio.value_or(fields.first);
    case GeneratorRefusal::TooFewCycles:
    case GeneratorRefusal::TooManyRows:
        // A dialog without a cycles field has the final one named instead.
        return fields.cycles.value_or(fields.last);
    case GeneratorRefusal::WrongValueCount:
        return fields.first;
    case GeneratorRefusal::UntilBelowFirst:
        return fields.until.value_or(fields.last);
    case GeneratorRefusal::FirstAboveFinal:
    case GeneratorRefusal::NoMultiples:
    case GeneratorRefusal::NotWhole:
        break;
    }
    return fields.last;
}

NumbersCheck generatorCheck(const GeneratorFields &fields,
                            std::function<std::optional<protocol::GeneratorRefusal>(
                                const std::vector<std::optional<double>> &)>
                                generate)
{
    // The lambda takes two arguments, so it fits only the other overload and this call does not
    // come back here.
    return generatorCheck(
        fields, [generate = std::move(generate)](const std::vector<std::optional<double>> &values,
                                                 const QStringList &) { return generate(values); });
}

NumbersCheck generatorCheck(const GeneratorFields &fields,
                            std::function<std::optional<protocol::GeneratorRefusal>(
                                const std::vector<std::optional<double>> &, const QStringList &)>
                                generate)
{
    // The fields and the generator are held by value, so the check may outlive this call.
    return [fields, generate = std::move(generate)](
               const std::vector<std::optional<double>> &values,
               const QStringList &texts) -> std::optional<FieldProblem> {
        if (const auto refusal = generate(values, texts)) {
            return FieldProblem{fieldAtFault(*refusal, values, fields),
                                generatorRefusalText(*refusal)};
        }
        return std::nullopt;
    };
}
