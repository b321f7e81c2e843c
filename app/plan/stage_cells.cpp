/*
 * Reads the typed cells of a stage and writes amplitudes back as text. Each reader takes the same
 * path: numberInText parses the whole text, then valueProblem checks the number against its
 * column, and the first failure is returned as a message in place of the value. The value's type
 * in the variant therefore tells a caller that both checks passed.
 */
#include "app/plan/stage_cells.h"

#include "app/settings/language_in_use.h"
#include "protocol/number_reading.h"
#include "protocol/plan_messages.h"
#include "protocol/stage_values.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

QString notANumber(protocol::PlanColumn column, QStringView text)
{
    // Named so that the bytes outlive the view passed on; a view into a temporary would dangle.
    const QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(protocol::notANumberMessage(
        column, {utf8.constData(), static_cast<std::size_t>(utf8.size())}, languageInUse()));
}

} // namespace

std::optional<double> numberInText(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    return protocol::parseWholeNumber({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

std::variant<double, QString> readAmplitude(QStringView text)
{
    const std::optional<double> amplitude = numberInText(text);
    if (!amplitude) {
        return notANumber(protocol::PlanColumn::Amplitude, text);
    }
    if (const auto problem =
            protocol::valueProblem(protocol::PlanColumn::Amplitude, *amplitude, languageInUse())) {
        return QString::fromStdString(*problem);
    }
    return *amplitude;
}

std::variant<std::int64_t, QString> readCycles(QStringView text)
{
    const std::optional<double> cycles = numberInText(text);
    if (!cycles) {
        return notANumber(protocol::PlanColumn::Cycles, text);
    }
    if (const auto problem =
            protocol::valueProblem(protocol::PlanColumn::Cycles, *cycles, languageInUse())) {
        return QString::fromStdString(*problem);
    }
    // The cast comes after the check because converting a double outside the int64 range is
    // undefined, and a fraction would be silently dropped.
    return static_cast<std::int64_t>(*cycles);
}

std::variant<std::optional<double>, QString> readOptionalValue(protocol::PlanColumn column,
                                                               QStringView text)
{
    // Blank must be tested before parsing, or an empty cell would be reported as not a number. The
    // result is a success holding no value, distinct from a message.
    if (text.trimmed().isEmpty()) {
        return std::optional<double>();
    }
    const std::optional<double> value = numberInText(text);
    if (!value) {
        return notANumber(column, text);
    }
    if (const auto problem = protocol::valueProblem(column, *value, languageInUse())) {
        return QString::fromStdString(*problem);
    }
    return value;
}

QString amplitudeText(double amplitude)
{
    // A double needs up to 17 digits to be exact, so 15 round away arithmetic residue: 0.1 + 0.2
    // shows as 0.3, not 0.30000000000000004. The longest result, with sign, point and exponent,
    // fits the 32 characters.
    constexpr int kSignificantDigits = 15;
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), amplitude,
                                       std::chars_format::general, kSignificantDigits);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}
