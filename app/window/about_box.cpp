/*
 * Shows the about box and, from its two extra buttons, the licence or the third-party notices. The
 * box runs in a loop: each round builds it anew, waits for a button, and either shows a text and
 * goes round again or returns.
 */
#include "app/window/about_box.h"

#include "app/window/credits.h"
#include "app/window/legal_text_dialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString aboutText()
{
    // One argument fills both places of %2, the link's target and its visible text. %3 is the Qt
    // version compiled against and %4 the one loaded at run time, which can differ.
    return QCoreApplication::translate("AboutBox",
                                       "<p><b>Tessarin %1</b></p>"
                                       "<p>为拟静力往复加载试验生成加载制度。</p>"
                                       "<p>版权所有 © 2026 Tessarin 开发者，以 MIT 许可证发布；"
                                       "所用的第三方软件各依其许可证。<br>"
                                       "<a href=\"%2\">%2</a></p>"
                                       "<p>基于 Qt %3（运行于 Qt %4）。</p>")
        .arg(QStringLiteral(TESSARIN_VERSION), QString::fromUtf8(credits::kPublisherSite),
             QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
}

} // namespace

void showAboutBox(QWidget *parent)
{
    // The licence and the notices open from the box, which comes back when they are closed.
    for (;;) {
        QMessageBox box(parent);
        box.setWindowTitle(QCoreApplication::translate("AboutBox", "关于 Tessarin"));
        box.setText(aboutText());
        // The program's icon, as QMessageBox::about shows it.
        box.setIconPixmap(box.windowIcon().pixmap(box.windowIcon().actualSize(QSize(64, 64))));
        // QMessageBox supplies an Ok button by itself only when it has no others, so it is added
        // here.
        box.addButton(QMessageBox::Ok);
        const QPushButton *licence = box.addButton(
            QCoreApplication::translate("AboutBox", "许可证(&L)…"), QMessageBox::ActionRole);
        const QPushButton *notices = box.addButton(
            QCoreApplication::translate("AboutBox", "第三方声明(&N)…"), QMessageBox::ActionRole);
        box.exec();
        if (box.clickedButton() == licence) {
            showLegalText(parent, LegalText::Licence);
        } else if (box.clickedButton() == notices) {
            showLegalText(parent, LegalText::Notices);
        } else {
            // Whatever was clicked other than the two text buttons, Ok included, ends the loop.
            return;
        }
    }
}
