#pragma once

#include "app/plan/plan_dialog.h"
#include "tests/support/dialog_answerer.h"
#include "tests/support/file_dialog_answerer.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/named_child.h"

#include <memory>

class StageTableModel;

// The model behind the dialog's stage table.
StageTableModel *stagesOf(const PlanDialog &dialog);

// The plan dialog shown for a test as at its first opening, with no choices remembered, its
// message boxes caught and its file and other dialogs answered as they show.
class PlanDialogFixture
{
public:
    // Shows a new dialog; false when it never became exposed.
    bool open();
    // Closes the dialog, then stops catching and answering.
    void close();

    PlanDialog *dialog() const { return m_dialog.get(); }
    MessageBoxCatcher *boxes() const { return m_boxes.get(); }
    FileDialogAnswerer *files() const { return m_files.get(); }
    DialogAnswerer *dialogs() const { return m_dialogs.get(); }
    template <typename T> T *child(const char *name) const
    {
        return namedChild<T>(m_dialog.get(), name);
    }
    StageTableModel *stages() const { return stagesOf(*m_dialog); }

private:
    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<FileDialogAnswerer> m_files;
    std::unique_ptr<DialogAnswerer> m_dialogs;
    std::unique_ptr<PlanDialog> m_dialog;
};
