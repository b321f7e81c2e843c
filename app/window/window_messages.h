#pragma once

#include <QString>

// The window's own message boxes: titles and texts as the user reads them.
namespace window_messages {

inline QString checkTitle()
{
    return QStringLiteral("请检查相关数据");
}
inline QString checkMessage()
{
    return QStringLiteral("请输入正确的相关数据！");
}
inline QString tooLargeMessage()
{
    return QStringLiteral("按这些数据生成的加载制度将超过32767行的上限，或数值过大无法计算。\r\n"
                          "请增大步长，或减小循环次数、结束幅值后再生成！");
}
inline QString clearedTitle()
{
    return QStringLiteral("数据已清空");
}
inline QString clearedMessage()
{
    return QStringLiteral("数据已清空，客官快去输入正确的相关数据吧！");
}
inline QString instructionsTitle()
{
    return QStringLiteral("软件说明");
}
// What the tool is for, its terms of use and its author, one line each.
QString instructionsText();

} // namespace window_messages
