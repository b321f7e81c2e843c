#pragma once

#include <functional>
#include <vector>

// The texts of a widget that follow the interface's language: each setter is applied when added
// and again on every change of language.
class Retranslation
{
public:
    void add(std::function<void()> setText);
    void apply() const;

private:
    std::vector<std::function<void()>> m_setters;
};
