#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QString>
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

// Fills the dialog's line edits, in order, with the texts and accepts it.
DialogAnswerer::Answer numbers(const QStringList &texts);

// Picks, in an input dialog's list, the item that contains the text, and accepts it.
DialogAnswerer::Answer presetContaining(const QString &text);
