/*
 * Writes the main window's captions, tool tips, menu texts and status panels in the language of
 * the installed translator, and gives its controls their accessible names. The widgets and actions
 * must exist already; their texts are simply overwritten, so the same call serves again after a
 * change of language. The names are derived from the captions, so they are set after them.
 */
#include "app/window/credits.h"
#include "app/window/main_window.h"
#include "app/window/protocol_list.h"
#include "chart/drawing_surface.h"
#include "widgets/accessible_name/accessible_name.h"
#include "widgets/column_box/column_box.h"
#include "widgets/status_bar/status_bar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// The name is looked up in the credits context, while the site is shown as it stands.
QString partyLine(const char *name, const char *site)
{
    return QCoreApplication::translate("credits", name) + QLatin1Char(' ') +
           QString::fromUtf8(site);
}

void setCaption(QLabel *label, const QString &caption, const QString &toolTip)
{
    label->setText(caption);
    label->setToolTip(toolTip);
}

} // namespace

void MainWindow::setTexts()
{
    // The second argument of tr tells apart two entries with the same source text, so the caption
    // and its tool tip can be translated differently.
    setCaption(m_cycleCountLabel, tr("循环次数"), tr("循环次数", "tooltip"));
    setCaption(m_stepLabel, tr("步长"), tr("幅值增加步长"));
    setCaption(m_finalAmplitudeLabel, tr("结束幅值"), tr("结束的幅值大小"));
    setCaption(m_zeroOptionLabel, tr("中间值是否包含0"), tr("幅值过渡中是否包含0"));
    m_timesLabel->setText(tr("时间"));
    m_amplitudesLabel->setText(tr("幅值"));

    // A listed choice on show stays that choice in the new words; a typed text stays as typed.
    const int shown = m_zeroOption->findText(m_zeroOption->currentText());
    // The row on show had to be found before this renaming, while its text still matched an item.
    // With 是 showing, shown is 0 and the box then takes the new word of item 0; looked up
    // afterwards, the old word could match nothing. Both items must already be in the box, as
    // setItemText does not add any.
    m_zeroOption->setItemText(0, tr("是"));
    m_zeroOption->setItemText(1, tr("否"));
    // A typed text that matches no item gave -1 and is left alone; one typed exactly like a choice
    // counts as that choice.
    if (shown >= 0) {
        m_zeroOption->setEditText(m_zeroOption->itemText(shown));
    }

    m_generate->setText(tr("生成"));
    m_clear->setText(tr("清空"));
    m_instructions->setText(tr("说明"));
    m_exit->setText(tr("退出"));
    // Must follow the captions above: run earlier, it would name the controls in the previous
    // language.
    nameControls();
    m_statusBar->setPanelText(0, partyLine(credits::kPublisherName, credits::kPublisherSite));
    m_statusBar->setPanelText(1, partyLine(credits::kAuthorName, credits::kAuthorSite));

    // The letter after the ampersand is the menu's or action's keyboard mnemonic, so each
    // translation carries its own.
    m_fileMenu->setTitle(tr("文件(&F)"));
    m_copyTableAction->setText(tr("复制表格(&C)"));
    m_exportTableAction->setText(tr("导出表格(&E)…"));
    m_copyChartAction->setText(tr("复制图表(&P)"));
    m_saveChartAction->setText(tr("保存图表(&S)…"));
    m_saveFigureAction->setText(tr("导出报告图(&R)…"));
    m_exitAction->setText(tr("退出(&X)"));
    m_plansMenu->setTitle(tr("协议(&P)"));
    m_planAction->setText(tr("多级加载制度(&M)…"));
    m_helpMenu->setTitle(tr("帮助(&H)"));
    m_instructionsAction->setText(tr("说明(&H)"));
    m_languageMenu->setTitle(tr("语言 Language(&L)"));
    m_aboutAction->setText(tr("关于 Tessarin(&A)"));
    // Looked up once and given to both language actions, as status tip and as tool tip.
    const QString takesEffect = tr("界面立即换成这一语言，下次启动时沿用");
    for (QAction *language : {m_chineseAction, m_englishAction}) {
        language->setStatusTip(takesEffect);
        language->setToolTip(takesEffect);
    }
}

// Each control is named for screen readers from its caption: an input by its label, a list and
// the column above it by their heading, a button without its mnemonic.
void MainWindow::nameControls()
{
    // An input added to the window needs a pair here to be named after its label.
    const std::pair<QLabel *, QWidget *> named[] = {{m_cycleCountLabel, m_cycleCount},
                                                    {m_stepLabel, m_step},
                                                    {m_finalAmplitudeLabel, m_finalAmplitude},
                                                    {m_zeroOptionLabel, m_zeroOption},
                                                    {m_timesLabel, m_times},
                                                    {m_timesLabel, m_timeColumn},
                                                    {m_amplitudesLabel, m_amplitudes},
                                                    {m_amplitudesLabel, m_amplitudeColumn}};
    for (const auto &[label, field] : named) {
        nameAfterLabel(*label, *field);
    }
    // Read back from the buttons rather than translated again, so the spoken name cannot drift
    // from the caption.
    for (QPushButton *button : {m_generate, m_clear, m_instructions, m_exit}) {
        button->setAccessibleName(spokenCaption(button->text()));
    }
    // No label is paired with the chart or the status bar, so their names are texts of their own.
    m_chart->setAccessibleName(tr("图表"));
    m_statusBar->setAccessibleName(tr("状态栏"));
}
