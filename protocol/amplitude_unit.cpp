/*
 * Builds table captions by appending a bracketed unit to the default column names.
 */
#include "protocol/amplitude_unit.h"

namespace protocol {

std::string withUnit(std::string_view name, std::string_view unit)
{
    std::string caption(name);
    if (!unit.empty()) {
        caption += " (";
        caption += unit;
        caption += ')';
    }
    return caption;
}

TableCaptions tableCaptions(const TimeMode &mode, std::string_view unit)
{
    TableCaptions captions;
    // A point index has no unit, so its caption stays bare; every other base is captioned in
    // seconds.
    if (mode.base != TimeMode::Base::PointIndex) {
        captions.time = withUnit(captions.time, "s");
    }
    captions.amplitude = withUnit(captions.amplitude, unit);
    return captions;
}

} // namespace protocol
