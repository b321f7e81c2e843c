#pragma once

#include "app/plan/retranslation.h"
#include "protocol/signal_options.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <variant>

class PlaceholderLineEdit;
class QComboBox;

// How the exports make a controller's command of the plan: its shape between peaks, the seconds
// between samples and the largest step, both left empty for the plan's own corner points. The
// window's 生成 takes none of them. Every change is followed by `changed`.
class SignalOptionsBox : public QWidget
{
    Q_OBJECT

public:
    explicit SignalOptionsBox(QWidget *parent = nullptr);

    // The shape by a name that does not depend on the language, in the box's order.
    static QStringList shapeNames();
    QString shapeName() const;
    void setShapeName(const QString &name);
    QString sampleIntervalText() const;
    void setSampleIntervalText(const QString &text);
    QString maxStepText() const;
    void setMaxStepText(const QString &text);

    // The options chosen, or why a typed value gives none.
    std::variant<protocol::SignalOptions, QString> signalOptions() const;

signals:
    void changed();

protected:
    void changeEvent(QEvent *event) override;

private:
    QComboBox *m_shape = nullptr;
    PlaceholderLineEdit *m_sampleInterval = nullptr;
    PlaceholderLineEdit *m_maxStep = nullptr;
    Retranslation m_texts;
};
