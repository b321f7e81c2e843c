#pragma once

#include <QSettings>

// The plan dialog remembers its options between runs; a test that expects the first opening's
// options starts from none remembered.
inline void forgetPlanDialogChoices()
{
    QSettings().remove(QStringLiteral("planDialog"));
}
