/*
 * Decides whether the tables must come from the two columns as edited, and reads those columns
 * back into rows. A caller asks columnsEdited first and calls readColumnsOrWarn only when it says
 * so.
 */
#include "app/window/column_table.h"

#include "app/plan/plan_texts.h"
#include "app/settings/language_in_use.h"
#include "app/window/window_messages.h"
#include "widgets/column_box/column_box.h"

#include <QMessageBox>
#include <string>
#include <variant>

bool columnsEdited(const ColumnBox &times, const ColumnBox &amplitudes)
{
    // A column turns into its editor at the first edit and back when it is filled again.
    return times.isEditing() || amplitudes.isEditing();
}

std::optional<protocol::EditedColumns> readColumnsOrWarn(QWidget *parent, const ColumnBox &times,
                                                         const ColumnBox &amplitudes)
{
    // The result holds either the rows or the text of a problem. It is not const, so that the rows
    // can be moved out at the end.
    auto read = protocol::readEditedColumns(times.text().toStdString(),
                                            amplitudes.text().toStdString(), languageInUse());
    if (const auto *problem = std::get_if<std::string>(&read)) {
        QMessageBox::warning(parent, window_messages::checkTitle(),
                             QString::fromStdString(*problem) + sentenceEnd());
        return std::nullopt;
    }
    return std::get<protocol::EditedColumns>(std::move(read));
}
