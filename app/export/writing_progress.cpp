/*
 * Runs a writing on a worker thread while a local event loop keeps the window painting. The two
 * sides share only a RowProgress: the worker stores its row count, a timer here copies it into the
 * dialog, and the cancel button sets a flag that the worker has to poll.
 */
#include "app/export/writing_progress.h"

#include "app/export/input_block.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <thread>

namespace {

// The bar's own range, so that no row count overflows its int.
constexpr int kBarSteps = 1000;

void showProgress(QProgressDialog &dialog, std::int64_t written, std::int64_t total)
{
    dialog.setLabelText(
        QCoreApplication::translate("WritingProgress", "正在导出…\n已写入 %1 / %2 行")
            .arg(written)
            .arg(total));
    // For example, 500 of 2000 rows give 500 * 1000 / 2000 = 250 steps. An empty table stays at 0
    // instead of dividing by zero.
    dialog.setValue(total > 0 ? static_cast<int>(written * kBarSteps / total) : 0);
}

} // namespace

bool writeWithProgress(QWidget *parent, std::int64_t totalRows, const ProgressTiming &timing,
                       const std::function<void(RowProgress &)> &write)
{
    RowProgress progress;
    QProgressDialog dialog(parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setWindowTitle(QCoreApplication::translate("WritingProgress", "导出表格"));
    dialog.setCancelButtonText(QCoreApplication::translate("WritingProgress", "取消"));
    // It stays until the worker has stopped, whatever the bar shows.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setRange(0, kBarSteps);
    dialog.setMinimumDuration(static_cast<int>(timing.showAfter.count()));
    showProgress(dialog, 0, totalRows); // the first value starts the dialog's clock
    QObject::connect(&dialog, &QProgressDialog::canceled, [&progress] { progress.cancel(); });

    // Declared after the dialog, so it is destroyed first and does not outlive the window it lets
    // through.
    const UserInputBlock block(&dialog);
    QTimer updates;
    QObject::connect(&updates, &QTimer::timeout, &dialog,
                     [&] { showProgress(dialog, progress.rowsWritten(), totalRows); });
    updates.start(timing.updateEvery);
    QEventLoop loop;
    std::thread worker([&] {
        write(progress);
        // Queued, so that a worker that finishes before exec() starts still ends the loop: the
        // call waits as an event until the loop runs.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    // The worker uses this function's locals by reference, so it must have ended before they go.
    worker.join();
    return !progress.cancelled();
}
