/*
 * Builds a row of fixed-width panels, converting each width from HIMETRIC through twips to pixels;
 * m_panels keeps them in the order that setPanelText indexes.
 */
#include "widgets/status_bar/status_bar.h"

#include "widgets/status_bar/status_panel.h"
#include "widgets/twips/twips.h"

#include <QHBoxLayout>

namespace {

int himetricToTwips(int himetric)
{
    constexpr int kHimetricPerInch = 2540;
    constexpr int kTwipsPerInch = 1440;
    // Adding half the divisor rounds to the nearest twip: 1000 gives 1441270 / 2540 = 567.
    return (himetric * kTwipsPerInch + kHimetricPerInch / 2) / kHimetricPerInch;
}

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addStretch();
}

void StatusBar::addPanel(int widthHimetric)
{
    auto *panel = new StatusPanel(this);
    panel->setFixedWidth(twipsToPixels(himetricToTwips(widthHimetric), logicalDpiX()));
    auto *row = static_cast<QHBoxLayout *>(layout());
    // The constructor's stretch has to stay the last item, so each panel goes in just before it.
    row->insertWidget(row->count() - 1, panel);
    m_panels.append(panel);
}

void StatusBar::setPanelText(qsizetype panel, const QString &text)
{
    m_panels.at(panel)->setPanelText(text);
}
