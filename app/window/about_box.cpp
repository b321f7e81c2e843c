/*
 * Fills the program's version, publisher and Qt versions into one translated rich text and shows
 * it in a message box.
 */
#include "app/window/about_box.h"

#include "app/window/credits.h"

#include <QCoreApplication>
#include <QMessageBox>

void showAboutBox(QWidget *parent)
{
    // A translation must keep %1 to %5; %3 stands twice, as link and as its text. %4 is the Qt
    // compiled against, %5 the one loaded.
    const QString text =
        QCoreApplication::translate(
            "AboutBox", "<p><b>Tessarin %1</b></p>"
                        "<p>为拟静力往复加载试验生成加载制度。</p>"
                        "<p>版权归%2所有，可免费用于教学、科研与工程试验，不得用于销售。<br>"
                        "<a href=\"%3\">%3</a></p>"
                        "<p>基于 Qt %4（运行于 Qt %5）。</p>")
            .arg(QStringLiteral(TESSARIN_VERSION),
                 QCoreApplication::translate("credits", credits::kPublisherName),
                 QString::fromUtf8(credits::kPublisherSite), QStringLiteral(QT_VERSION_STR),
                 QString::fromLatin1(qVersion()));
    QMessageBox::about(parent, QCoreApplication::translate("AboutBox", "关于 Tessarin"), text);
}
