#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

// Answers the dialogs other than message and file boxes in the order they are shown, each with
// the next of the given answers, queued so that the dialog's own event loop runs it.
class DialogAnswerer : public QObject
{
public:
    using Answer = std::function<void(QDialog &)>;

    DialogAnswerer();
    ~DialogAnswerer() override;

    void answer(QList<Answer> answers) { m_answers = std::move(answers); }
    bool allAnswered() const { return m_answers.isEmpty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Answer> m_answers;
};

// Types the texts into the dialog's lines in order and presses OK; a dialog that stays open,
// refusing them, is then cancelled, after `look` has seen it.
DialogAnswerer::Answer numbers(const QStringList &texts,
                               const std::function<void(QDialog &)> &look = {});

// Picks the preset whose description contains the text (the last, if several do) and presses OK.
DialogAnswerer::Answer presetContaining(const QString &text);
