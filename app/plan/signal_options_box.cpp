/*
 * Offers the shape and sampling of an exported command and reads them into SignalOptions on
 * request. The two text fields keep whatever is typed, and `changed` is emitted for it as it
 * stands; whether it can be read is decided only in signalOptions(), which gives the options or
 * the first problem found. Shown texts are set through m_texts, apart from the values held as item
 * data.
 */
#include "app/plan/signal_options_box.h"

#include "app/plan/choice_box.h"
#include "app/plan/field_caption.h"
#include "app/plan/placeholder_line_edit.h"
#include "app/plan/signal_fields.h"

#include <QEvent>
#include <QFormLayout>
#include <utility>

SignalOptionsBox::SignalOptionsBox(QWidget *parent)
    : QWidget(parent)
    , m_shape(new ChoiceBox(this))
    , m_sampleInterval(new PlaceholderLineEdit(this))
    , m_maxStep(new PlaceholderLineEdit(this))
{
    m_shape->setObjectName(QStringLiteral("shapeBox"));
    // Added without text, which the setter below fills in by index, so the items have to exist
    // before it is added.
    m_shape->addItem(QString(), QVariant::fromValue(protocol::SignalShape::Triangle));
    m_shape->addItem(QString(), QVariant::fromValue(protocol::SignalShape::Sine));
    m_sampleInterval->setObjectName(QStringLiteral("sampleIntervalEdit"));
    m_maxStep->setObjectName(QStringLiteral("maxStepEdit"));
    m_texts.add([this] {
        m_shape->setItemText(0, tr("三角"));
        m_shape->setItemText(1, tr("正弦"));
        m_shape->setToolTip(tr("导出的指令在峰值之间的形状：三角为直线段，正弦为平滑的波，"
                               "需以秒计的时间"));
        m_sampleInterval->setPlaceholder(tr("不填则只写角点"));
        m_sampleInterval->setToolTip(tr("导出时每隔此秒数写一行；“生成”到窗口仍只写角点"));
        m_maxStep->setPlaceholder(tr("不填则不分步"));
        m_maxStep->setToolTip(tr("导出时把每段分成不大于此幅值的等步；“生成”到窗口仍只写角点"));
    });

    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The class name is the context under which the captions marked with QT_TR_NOOP are looked up.
    const char *context = staticMetaObject.className();
    addCaptionedRow(*form, m_texts, context, QT_TR_NOOP("波形(&Y)"), *m_shape);
    addCaptionedRow(*form, m_texts, context, QT_TR_NOOP("采样间隔 (s)(&Q)"), *m_sampleInterval);
    addCaptionedRow(*form, m_texts, context, QT_TR_NOOP("最大步长(&X)"), *m_maxStep);

    connect(m_shape, &QComboBox::currentIndexChanged, this, &SignalOptionsBox::changed);
    connect(m_sampleInterval, &QLineEdit::textChanged, this, &SignalOptionsBox::changed);
    connect(m_maxStep, &QLineEdit::textChanged, this, &SignalOptionsBox::changed);
}

QStringList SignalOptionsBox::shapeNames()
{
    // In the order of the items in the constructor, Triangle then Sine, so that a name and its
    // item share a position.
    return {QStringLiteral("triangle"), QStringLiteral("sine")};
}

QString SignalOptionsBox::shapeName() const
{
    return chosenName(*m_shape, shapeNames());
}

void SignalOptionsBox::setShapeName(const QString &name)
{
    choose(*m_shape, shapeNames(), name);
}

QString SignalOptionsBox::sampleIntervalText() const
{
    return m_sampleInterval->text();
}

void SignalOptionsBox::setSampleIntervalText(const QString &text)
{
    // The text is not checked here, so one that cannot be read is kept and shows up as a problem
    // in signalOptions().
    m_sampleInterval->setText(text);
}

QString SignalOptionsBox::maxStepText() const
{
    return m_maxStep->text();
}

void SignalOptionsBox::setMaxStepText(const QString &text)
{
    m_maxStep->setText(text);
}

std::variant<protocol::SignalOptions, QString> SignalOptionsBox::signalOptions() const
{
    protocol::SignalOptions options;
    options.shape = m_shape->currentData().value<protocol::SignalShape>();
    // Pairs each field's reading with the option it fills. Both are read before the loop starts,
    // but the interval is looked at first, so when both are wrong only its problem is given.
    for (const auto &[field, value] :
         {std::pair{readSampleIntervalField(m_sampleInterval->text()), &options.sampleInterval},
          std::pair{readMaxStepField(m_maxStep->text()), &options.maxStep}}) {
        // Returning at once means that partly filled options never reach the caller. An empty
        // interval and a step of 0.5 are no problem: sampleInterval stays unset and maxStep is
        // 0.5.
        if (const auto *problem = std::get_if<QString>(&field)) {
            return *problem;
        }
        *value = std::get<std::optional<protocol::ExactDecimal>>(field);
    }
    return options;
}

void SignalOptionsBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Replaces captions, item texts, placeholders and tooltips, but not the typed text or the
        // chosen shape.
        m_texts.apply();
    }
    QWidget::changeEvent(event);
}
