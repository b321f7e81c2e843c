/*
 * Shows one of two texts from the program's resources in a modal dialog with a Close button. The
 * dialog lives on the stack and owns its widgets, so they go with it when showLegalText returns.
 */
#include "app/window/legal_text_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A resource that cannot be opened gives an empty text, and the dialog then opens blank.
QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void showLegalText(QWidget *parent, LegalText which)
{
    const bool licence = which == LegalText::Licence;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("legalTextDialog"));
    dialog.setWindowTitle(licence ? QCoreApplication::translate("LegalText", "Tessarin 许可证")
                                  : QCoreApplication::translate("LegalText", "第三方软件声明"));

    auto *text = new QPlainTextEdit(&dialog);
    text->setObjectName(QStringLiteral("legalText"));
    text->setReadOnly(true);
    // The notices align their table with spaces, and the licences are laid out in lines.
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Wrapping would break the aligned columns; longer lines scroll sideways instead.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setPlainText(resourceText(licence ? QStringLiteral(":/legal/LICENSE")
                                            : QStringLiteral(":/legal/THIRD-PARTY-NOTICES.txt")));
    // Room for the longest lines (100 characters) and some 30 of them.
    const QFontMetrics metrics(text->font());
    // Two characters more than the longest line leave room for the margins, and the scroll bar's
    // width is added because it takes its space from the text.
    text->setMinimumSize(metrics.horizontalAdvance(QString(102, QLatin1Char('x'))) +
                             text->verticalScrollBar()->sizeHint().width(),
                         metrics.lineSpacing() * 30);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so its click arrives as rejected, not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.exec();
}
