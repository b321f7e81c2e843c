#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;

// When a long writing shows its progress, and how often what it shows is brought up to date.
struct ProgressTiming {
    std::chrono::milliseconds showAfter{500};
    std::chrono::milliseconds updateEvery{50};
};

// What the worker and the window share while it writes: the worker counts the rows written and
// stops when the window asks it to.
class RowProgress
{
public:
    void setRowsWritten(std::int64_t rows) { m_rows.store(rows, std::memory_order_relaxed); }
    std::int64_t rowsWritten() const { return m_rows.load(std::memory_order_relaxed); }
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

private:
    std::atomic<std::int64_t> m_rows{0};
    std::atomic<bool> m_cancelled{false};
};

// Runs `write` on a worker thread while the window goes on painting and answering. Once it has
// taken timing.showAfter, a window-modal progress dialog shows the rows written out of totalRows
// with a 取消 button. No other window takes the user's input until it returns, so whatever the
// worker reads stays as it is. Returns true when the writing ran to its end, false when the user
// cancelled it.
bool writeWithProgress(QWidget *parent, std::int64_t totalRows, const ProgressTiming &timing,
                       const std::function<void(RowProgress &)> &write);
