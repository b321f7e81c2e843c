#include "app/window/window_messages.h"

#include "app/window/credits.h"

namespace window_messages {

QString instructionsText()
{
    const QString purpose = QStringLiteral("本软件用于生成加载制度，当在一个加载制度中有不同的循环"
                                           "次数时，可分别生成对应循环次数的加载制"
                                           "度，在Excel中修改即可！");
    const QString terms = QStringLiteral("本软件版权归%1所有，可免费用于教学、科研与工程试验；"
                                         "使用者应自行核对所生成的数据，不得用于销售。详见 %2")
                              .arg(QString::fromUtf8(credits::kPublisherName),
                                   QString::fromUtf8(credits::kPublisherSite));
    const QString author =
        QStringLiteral("作者：%1，联系邮箱：%2，网址：%3")
            .arg(QString::fromUtf8(credits::kAuthorName), QString::fromUtf8(credits::kAuthorEmail),
                 QString::fromUtf8(credits::kAuthorSite));
    return purpose + QLatin1String("\r\n") + terms + QLatin1String("\r\n") + author;
}

} // namespace window_messages
