#include "app/plan/plan_options_box.h"

#include "protocol/stage_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

PlanOptionsBox::PlanOptionsBox(QWidget *parent)
    : QWidget(parent)
    , m_decimals(new QComboBox(this))
    , m_firstDirection(new QComboBox(this))
    , m_endAtZero(new QCheckBox(tr("最后回到 0(&B)"), this))
    , m_unit(new QLineEdit(this))
{
    m_decimals->setObjectName(QStringLiteral("decimalsBox"));
    // No item data for auto: the plan leaves its decimals unset.
    m_decimals->addItem(tr("自动"));
    for (int decimals = 0; decimals <= protocol::kMaxDecimals; ++decimals) {
        m_decimals->addItem(QString::number(decimals), decimals);
    }

    m_firstDirection->setObjectName(QStringLiteral("firstDirectionBox"));
    m_firstDirection->addItem(tr("推（先到正向峰值）"),
                              QVariant::fromValue(protocol::FirstDirection::Push));
    m_firstDirection->addItem(tr("拉（先到负向峰值）"),
                              QVariant::fromValue(protocol::FirstDirection::Pull));

    m_endAtZero->setObjectName(QStringLiteral("endAtZeroCheck"));
    m_endAtZero->setToolTip(tr("峰值之间不回到 0 时，在最后加一行 0"));
    m_unit->setObjectName(QStringLiteral("unitEdit"));
    m_unit->setPlaceholderText(tr("如 mm、rad、kN，可不填"));

    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("幅值小数位数(&M)"), m_decimals);
    form->addRow(tr("首个峰值方向(&F)"), m_firstDirection);
    form->addRow(m_endAtZero);
    form->addRow(tr("幅值单位(&K)"), m_unit);

    connect(m_decimals, &QComboBox::currentIndexChanged, this, &PlanOptionsBox::changed);
    connect(m_firstDirection, &QComboBox::currentIndexChanged, this, &PlanOptionsBox::changed);
    connect(m_endAtZero, &QCheckBox::toggled, this, &PlanOptionsBox::changed);
    connect(m_unit, &QLineEdit::textChanged, this, &PlanOptionsBox::takeUnit);
}

void PlanOptionsBox::applyTo(protocol::LoadingPlan &plan) const
{
    const QVariant decimals = m_decimals->currentData();
    plan.decimals = decimals.isValid() ? std::optional(decimals.toInt()) : std::nullopt;
    plan.firstDirection = m_firstDirection->currentData().value<protocol::FirstDirection>();
    plan.endAtZero = m_endAtZero->isChecked();
    plan.unit = m_acceptedUnit.toStdString();
}

void PlanOptionsBox::setUnit(const std::string &unit)
{
    m_unit->setText(QString::fromStdString(unit));
}

void PlanOptionsBox::takeUnit()
{
    if (const auto problem = protocol::unitProblem(m_unit->text().toStdString())) {
        {
            const QSignalBlocker blocker(m_unit);
            m_unit->setText(m_acceptedUnit);
        }
        QMessageBox::warning(this, tr("请检查相关数据"),
                             QString::fromStdString(*problem) + QStringLiteral("。"));
        return;
    }
    m_acceptedUnit = m_unit->text();
    emit changed();
}
