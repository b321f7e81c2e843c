#include "protocol/signal_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace protocol {
namespace {

bool isQuarterWave(bool quarterWaves, std::int64_t from, std::int64_t to)
{
    return quarterWaves && (from == 0) != (to == 0);
}

} // namespace

double shapedValue(SignalShape shape, bool quarterWaves, std::int64_t from, std::int64_t to,
                   double u)
{
    const auto start = static_cast<double>(from);
    const auto end = static_cast<double>(to);
    if (shape == SignalShape::Triangle) {
        return start + (end - start) * u;
    }
    if (isQuarterWave(quarterWaves, from, to)) {
        // Away from 0 at full speed, back to 0 from rest, as a·sin(2πt/T) runs its quarters.
        const double angle = std::numbers::pi / 2 * u;
        return from == 0 ? end * std::sin(angle) : start * std::cos(angle);
    }
    return start + (end - start) * (1 - std::cos(std::numbers::pi * u)) / 2;
}

double shapedTime(SignalShape shape, bool quarterWaves, std::int64_t from, std::int64_t to,
                  double s)
{
    s = std::clamp(s, 0.0, 1.0);
    if (shape == SignalShape::Triangle) {
        return s;
    }
    if (isQuarterWave(quarterWaves, from, to)) {
        return (from == 0 ? std::asin(s) : std::acos(1 - s)) * 2 / std::numbers::pi;
    }
    return std::acos(1 - 2 * s) / std::numbers::pi;
}

std::int64_t stepValue(std::int64_t from, std::int64_t to, std::int64_t j, std::int64_t n)
{
    // from + travel·j/n as a whole part and a remainder below n, with no product beyond n².
    const std::int64_t travel = to - from;
    std::int64_t quotient = travel / n;
    std::int64_t remainder = travel % n;
    if (remainder < 0) {
        remainder += n;
        --quotient;
    }
    const std::int64_t carried = remainder * j;
    const std::int64_t whole = from + quotient * j + carried / n;
    const std::int64_t left = carried % n;
    // Halves round away from zero: up above 0, down below it.
    return whole + (whole >= 0 ? (2 * left >= n ? 1 : 0) : (2 * left > n ? 1 : 0));
}

double peakSpeed(SignalShape shape, double travel, double seconds)
{
    const double average = travel / seconds;
    return shape == SignalShape::Sine ? average * std::numbers::pi / 2 : average;
}

double peakAcceleration(SignalShape shape, bool quarterWaves, std::int64_t from, std::int64_t to,
                        double travel, double seconds)
{
    if (shape == SignalShape::Triangle) {
        return 0;
    }
    const double angularSpeed = std::numbers::pi / seconds;
    // a·sin(πt/2D) peaks at a(π/2D)²; Δ(1 - cos(πt/D))/2 at Δ(π/D)²/2.
    return isQuarterWave(quarterWaves, from, to) ? travel * angularSpeed * angularSpeed / 4
                                                 : travel * angularSpeed * angularSpeed / 2;
}

} // namespace protocol
