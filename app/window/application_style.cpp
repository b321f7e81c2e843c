#include "app/window/application_style.h"

#include "app/window/deferred_icon.h"

#include <QPointer>

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    // The menu bar asks for its arrow without an option; the arrow depends on the layout
    // direction alone, which the style reads from the application as well then.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
        return deferredIcon([style = QPointer<const QStyle>(baseStyle()), standardIcon] {
            return style != nullptr ? style->standardIcon(standardIcon) : QIcon();
        });
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
