/*
 * Sets a text once when added, then repeats the setters in that order.
 */
#include "app/plan/retranslation.h"

#include <utility>

void Retranslation::add(std::function<void()> setText)
{
    setText();
    m_setters.push_back(std::move(setText));
}

void Retranslation::apply() const
{
    for (const auto &setText : m_setters) {
        setText();
    }
}
