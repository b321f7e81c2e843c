#pragma once

#include "app/plan/retranslation.h"
#include "protocol/loading_plan.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

class PlaceholderLineEdit;
class QCheckBox;
class QComboBox;
class QFormLayout;

// The options of a plan past its stages and zero option: the decimals its amplitudes and its times
// in seconds are written with (auto or 0 to kMaxDecimals), the direction of each cycle's first
// peak, a last row at 0 and the amplitude's unit. A unit the plan cannot have is refused with a
// message and the one before is kept. Every change is followed by `changed`.
class PlanOptionsBox : public QWidget
{
    Q_OBJECT

public:
    explicit PlanOptionsBox(QWidget *parent = nullptr);

    // Sets the plan's options to those chosen here.
    void applyTo(protocol::LoadingPlan &plan) const;
    // The unit of a plan that was read, which the plan file rules have already let through.
    void setUnit(const std::string &unit);
    // The unit last accepted.
    QString unit() const;

    // The decimals by a name that does not depend on the language: "auto" or the number.
    static QStringList decimalsNames();
    QString decimalsName() const;
    void setDecimalsName(const QString &name);
    QString timeDecimalsName() const;
    void setTimeDecimalsName(const QString &name);
    // The first direction by a name that does not depend on the language, in the box's order.
    static QStringList firstDirectionNames();
    QString firstDirectionName() const;
    void setFirstDirectionName(const QString &name);
    bool endsAtZero() const;
    void setEndAtZero(bool endAtZero);

    // The form of these options, into which the dialog puts its own, so that all the fields align.
    QFormLayout &form() const { return *m_form; }

    // The time decimals are offered only for a time in seconds.
    void setTimeInSeconds(bool inSeconds);

signals:
    void changed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void takeUnit();

    QComboBox *m_decimals = nullptr;
    QComboBox *m_timeDecimals = nullptr;
    QComboBox *m_firstDirection = nullptr;
    QCheckBox *m_endAtZero = nullptr;
    PlaceholderLineEdit *m_unit = nullptr;
    QFormLayout *m_form = nullptr;
    QString m_acceptedUnit;
    Retranslation m_texts;
};
