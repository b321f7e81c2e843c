/*
 * Turns the text of a cell into a number or into the message that refuses it, and an amplitude
 * back into text. Both readers parse first and check the range after, so text that is no number
 * gets its own message.
 */
#include "stage_cells.h"

#include "number_reading.h"
#include "number_writing.h"
#include "plan_summary.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Longer texts are cut in messages, so that a stray paste does not fill the screen.
constexpr qsizetype kQuotedLength = 24;

// A text of 25 characters is shown as its first 24 and an ellipsis.
QString inQuotes(QStringView text)
{
    const QString shown = text.size() <= kQuotedLength
                              ? text.toString()
                              : text.left(kQuotedLength).toString() + QStringLiteral("…");
    return QStringLiteral("“%1”").arg(shown);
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
        return QStringLiteral("幅值%1不是数字").arg(inQuotes(text));
    }
    // Written as a negation so that NaN, which fails each comparison, is refused too.
    if (!(*amplitude > 0)) {
        return QStringLiteral("幅值须大于 0");
    }
    if (*amplitude > protocol::kMaxPlanAmplitude) {
        return QStringLiteral("幅值超过上限 %1")
            .arg(QString::fromStdString(protocol::writeWhole(protocol::kMaxPlanAmplitude)));
    }
    return *amplitude;
}

std::variant<std::int64_t, QString> readCycles(QStringView text)
{
    const std::optional<double> cycles = numberInText(text);
    if (!cycles) {
        return QStringLiteral("循环次数%1不是数字").arg(inQuotes(text));
    }
    // The range is settled before the cast below, as casting a double too large for the integer is
    // undefined. 2.5 is within range but differs from its floor, 2, and is refused.
    if (!(*cycles >= 1 && *cycles <= static_cast<double>(protocol::kMaxPlanRows)) ||
        *cycles != std::floor(*cycles)) {
        return QStringLiteral("循环次数须为 1 到 %1 之间的整数").arg(protocol::kMaxPlanRows);
    }
    return static_cast<std::int64_t>(*cycles);
}

// Fifteen digits hide binary rounding: 0.1 + 0.2 is written 0.3, not 0.30000000000000004.
QString amplitudeText(double amplitude)
{
    constexpr int kSignificantDigits = 15;
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), amplitude,
                                       std::chars_format::general, kSignificantDigits);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}
