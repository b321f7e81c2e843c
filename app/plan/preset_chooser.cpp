#include "app/plan/preset_chooser.h"

#include "widgets/accessible_name/accessible_name.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A line of text as long as a reader takes in at a glance, as QLabel wraps its own.
constexpr int kLineCharacters = 80;

// The size the list's style gives an item of the text, wrapped at `width` when there is one.
QSize itemSize(const QListWidget &list, const QString &text, std::optional<int> width)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    if (width) {
        option.features |= QStyleOptionViewItem::WrapText;
        option.rect = QRect(0, 0, *width, QWIDGETSIZE_MAX);
    }
    return list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &list);
}

// Makes every item as wide as the widest of them needs, up to `most`, each as tall as its text
// wrapped at that width, and the list just large enough to show them all.
void fitItems(QListWidget &list, int most)
{
    int widest = 0;
    for (int row = 0; row < list.count(); ++row) {
        widest = std::max(widest, itemSize(list, list.item(row)->text(), std::nullopt).width());
    }
    const int width = std::min(widest, most);
    int height = 0;
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem &item = *list.item(row);
        const QSize size(width, itemSize(list, item.text(), width).height());
        item.setSizeHint(size);
        height += size.height();
    }
    const int frame = 2 * list.frameWidth();
    list.setFixedSize(width + frame, height + frame);
}

} // namespace

std::optional<qsizetype> choosePreset(QWidget *parent, const QStringList &descriptions)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("PlanDialog", "标准预设"));
    auto *caption = new QLabel(QCoreApplication::translate("PlanDialog", "加载制度："), &dialog);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("presetList"));
    caption->setBuddy(list);
    // Heard by its label, as the plan dialog's own fields are.
    nameAfterLabel(*caption, *list);
    list->setWordWrap(true);
    // Each description told from the next when it takes two lines.
    list->setAlternatingRowColors(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItems(descriptions);
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);

    auto *layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(caption);
    layout->addWidget(list);
    layout->addWidget(buttons);

    const QScreen *screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QMargins margins = layout->contentsMargins();
    const int chrome = margins.left() + margins.right() + 2 * list->frameWidth();
    const int lineWidth = list->fontMetrics().averageCharWidth() * kLineCharacters;
    fitItems(*list, std::min(lineWidth, screen->availableGeometry().width() - chrome));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return list->currentRow();
}
