/*
 * Builds the titles and texts of the window's message boxes, translating at each call so that they
 * follow the translator installed at that moment. The Chinese source text is also the lookup key,
 * and is what the user reads when no translation is found. Longer messages are joined from lines
 * translated one by one, which keeps the line breaks out of the translations.
 */
#include "app/window/window_messages.h"

#include "app/window/credits.h"
#include "protocol/loading_protocol.h"

#include <QCoreApplication>

namespace window_messages {

namespace {

QString credit(const char *name)
{
    // The name is itself a key, in a context apart from the messages' own.
    return QCoreApplication::translate("credits", name);
}

// Lines of a message end in CR LF, as the columns' lines do.
const QLatin1String kLineBreak("\r\n");

} // namespace

QString checkTitle()
{
    return QCoreApplication::translate("WindowMessages", "请检查相关数据");
}

QString checkMessage()
{
    return QCoreApplication::translate("WindowMessages", "请输入正确的相关数据！");
}

QString tooLargeMessage()
{
    // The limit is filled in after the lookup, so a translation must keep the %1, and the text
    // follows the constant if that changes.
    return QCoreApplication::translate(
               "WindowMessages", "按这些数据生成的加载制度将超过%1行的上限，或数值过大无法计算。")
               .arg(protocol::kMaxProtocolRows) +
           kLineBreak +
           QCoreApplication::translate("WindowMessages",
                                       "请增大步长，或减小循环次数、结束幅值后再生成！");
}

QString clearedTitle()
{
    return QCoreApplication::translate("WindowMessages", "数据已清空");
}

QString clearedMessage()
{
    return QCoreApplication::translate("WindowMessages",
                                       "数据已清空，客官快去输入正确的相关数据吧！");
}

QString instructionsTitle()
{
    return QCoreApplication::translate("WindowMessages", "软件说明");
}

QString instructionsText()
{
    const QString purpose = QCoreApplication::translate(
        "WindowMessages", "本软件用于生成加载制度，当在一个加载制度中有不同的循环次数时，可分别生成"
                          "对应循环次数的加载制度，在Excel中修改即可！");
    // Both values go into one arg call, which fills the markers in a single pass: a percent sign
    // and digit inside the first value would not be taken for a marker. The site is the same in
    // each language, so it is not looked up.
    const QString terms =
        QCoreApplication::translate("WindowMessages",
                                    "本软件版权归%1所有，以 MIT 许可证发布，可自由使用、修改和"
                                    "分发；使用者应自行核对所生成的数据。详见 %2")
            .arg(credit(credits::kPublisherName), QString::fromUtf8(credits::kPublisherSite));
    const QString author =
        QCoreApplication::translate("WindowMessages", "作者：%1，联系邮箱：%2，网址：%3")
            .arg(credit(credits::kAuthorName), QString::fromUtf8(credits::kAuthorEmail),
                 QString::fromUtf8(credits::kAuthorSite));
    return purpose + kLineBreak + terms + kLineBreak + author;
}

} // namespace window_messages
