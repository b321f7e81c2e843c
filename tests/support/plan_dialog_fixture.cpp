/*
 * Sets up and takes down the plan dialog with its helpers: the catchers are in place before the
 * dialog is created and outlive it on closing.
 */
#include "tests/support/plan_dialog_fixture.h"

#include "app/plan/stage_table_model.h"
#include "tests/support/forget_plan_choices.h"

#include <QTableView>
#include <QtTest>

StageTableModel *stagesOf(const PlanDialog &dialog)
{
    return qobject_cast<StageTableModel *>(namedChild<QTableView>(&dialog, "stageTable")->model());
}

bool PlanDialogFixture::open()
{
    // Comes before the dialog is created, so that it cannot pick up an earlier test's choices.
    forgetPlanDialogChoices();
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_files = std::make_unique<FileDialogAnswerer>();
    m_dialogs = std::make_unique<DialogAnswerer>();
    m_dialog = std::make_unique<PlanDialog>();
    m_dialog->show();
    return QTest::qWaitForWindowExposed(m_dialog.get());
}

void PlanDialogFixture::close()
{
    m_dialog.reset();
    m_dialogs.reset();
    m_files.reset();
    m_boxes.reset();
}
