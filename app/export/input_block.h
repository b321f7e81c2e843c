#pragma once

#include <QObject>

class QWidget;

// Drops the user's clicks, keys, wheel, shortcuts and close requests to every window but one for
// as long as it lives, so that nothing acts on what a worker is reading and nothing is kept to
// act on later. Modality does the same once a modal window shows; this also covers the time
// before it does.
class UserInputBlock : public QObject
{
public:
    explicit UserInputBlock(const QWidget *allowed);
    ~UserInputBlock() override;
    UserInputBlock(const UserInputBlock &) = delete;
    UserInputBlock &operator=(const UserInputBlock &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QWidget *m_allowed;
};
