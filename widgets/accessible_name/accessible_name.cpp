#include "widgets/accessible_name/accessible_name.h"

#include <QLabel>
#include <QRegularExpression>

QString spokenCaption(const QString &caption)
{
    static const QRegularExpression appendedMnemonic(QStringLiteral("\\s*\\(&[^&]\\)"));
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    static const QRegularExpression closingColon(QStringLiteral("\\s*[:：]\\s*$"));
    return QString(caption)
        .remove(appendedMnemonic)
        .replace(mnemonic, QStringLiteral("\\1"))
        .remove(closingColon);
}

void nameAfterLabel(QLabel &label, QWidget &field)
{
    const QString name = spokenCaption(label.text());
    label.setAccessibleName(name);
    field.setAccessibleName(name);
}
