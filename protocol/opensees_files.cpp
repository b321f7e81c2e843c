/*
 * Writes a table's times and amplitudes to two parallel text files and builds the Tcl command that
 * names them. write() pulls one row at a time and splits it between two columns, each gathering
 * text in memory and passing it on to its own AtomicFile. After the last row both columns are
 * flushed and synced, and only then committed. A failure is kept in the object for failure() to
 * put into words.
 */
#include "protocol/opensees_files.h"

#include "protocol/atomic_file.h"
#include "protocol/platform/interruption.h"
#include "protocol/system_reasons.h"
#include "protocol/tcl_word.h"

#include <cstddef>

namespace protocol {
namespace {

constexpr int kSeriesTag = 1;

// How much of each file is written at a time: large enough that the system calls cost little,
// small enough for the cache.
constexpr std::size_t kPieceBytes = std::size_t{64} * 1024;

// One of the files, written in pieces as the table is.
class NumberColumn
{
public:
    explicit NumberColumn(const std::string &path)
        : m_path(path)
        , m_file(path)
    {
        // A piece is written once it reaches kPieceBytes, so it overshoots by one line at most;
        // the spare 64 bytes take a number of up to 64 characters without a reallocation.
        m_piece.reserve(kPieceBytes + 64);
    }

    bool open() { return m_file.open(); }
    bool add(const std::string &number)
    {
        m_piece += number;
        m_piece += '\n';
        return m_piece.size() < kPieceBytes || flush();
    }
    bool flush()
    {
        const bool written = m_file.write(m_piece);
        m_piece.clear();
        return written;
    }
    bool sync() { return m_file.sync(); }
    bool commit() { return m_file.commit(); }

    const std::string &path() const { return m_path; }
    const std::error_code &error() const { return m_file.error(); }

private:
    // A reference: the path must outlive the column, as the members write() passes do.
    const std::string &m_path;
    AtomicFile m_file;
    std::string m_piece;
};

} // namespace

OpenSeesFiles::OpenSeesFiles(const std::string &name)
    : m_timePath(name + ".time.txt")
    , m_amplitudePath(name + ".path.txt")
{}

bool OpenSeesFiles::write(RowSource &rows, const std::function<bool()> &stop)
{
    NumberColumn times(m_timePath);
    NumberColumn amplitudes(m_amplitudePath);
    bool written = times.open() && amplitudes.open();
    TableRow row;
    while (written && rows.next(row)) {
        if (stop && stop()) {
            return false;
        }
        written = times.add(row.time) && amplitudes.add(row.amplitude);
    }
    // The last piece is usually still in memory here: without the flushes the end of each file
    // would be missing.
    written = written && times.flush() && amplitudes.flush() && times.sync() && amplitudes.sync();
    {
        // An interruption finds both files old or both new.
        const platform::InterruptionsHeld held;
        written = written && times.commit() && amplitudes.commit();
    }
    if (!written) {
        // The && chains stop at the first failure, so when times has no error the failure is put
        // down to amplitudes.
        const NumberColumn &failed = times.error() ? times : amplitudes;
        m_failedPath = failed.path();
        m_error = failed.error();
    }
    return written;
}

std::string OpenSeesFiles::failure(Language language) const
{
    return reasonText(m_error, language);
}

std::string OpenSeesFiles::tclCommand() const
{
    return "timeSeries Path " + std::to_string(kSeriesTag) + " -fileTime " + tclWord(m_timePath) +
           " -filePath " + tclWord(m_amplitudePath);
}

} // namespace protocol
