#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace protocol {

// The whole counts 0, 1, 2, ... as writeWhole writes them, kept as text and counted on in place:
// each next count changes a digit or two instead of writing the number afresh, which is what the
// point index costs a row when rows are written at memory speed.
class CountText
{
public:
    std::string_view text() const { return {m_digits.data(), m_size}; }

    void countOn()
    {
        for (std::size_t at = m_size; at-- > 0;) {
            if (m_digits[at] != '9') {
                ++m_digits[at];
                return;
            }
            m_digits[at] = '0';
        }
        // 9...9 becomes 10...0.
        m_digits[0] = '1';
        m_digits[m_size++] = '0';
    }

private:
    // Any count a 64-bit index reaches.
    std::array<char, 20> m_digits{'0'};
    std::size_t m_size = 1;
};

} // namespace protocol
