#pragma once

#include "protocol/language.h"
#include "protocol/table_rows.h"

#include <functional>
#include <string>
#include <system_error>

namespace protocol {

// The two files OpenSees reads for a Path time series: NAME.time.txt with the times and
// NAME.path.txt with the amplitudes, one number per line, every line ending in LF, no header.
class OpenSeesFiles
{
public:
    explicit OpenSeesFiles(const std::string &name);

    // Streams the rows into both files, each written atomically. Both are on disk before either
    // replaces its target, so a failure leaves both targets as they were. So does `stop`, asked
    // before each row, saying true: the writing ends there with no error, and false.
    bool write(RowSource &rows, const std::function<bool()> &stop = {});

    // After a failed write: the file that failed, and the reason in the language.
    const std::string &failedPath() const { return m_failedPath; }
    std::string failure(Language language) const;

    // The Tcl command that reads the files, as OpenSees is run from the folder the names are
    // relative to.
    std::string tclCommand() const;

private:
    std::string m_timePath;
    std::string m_amplitudePath;
    std::string m_failedPath;
    std::error_code m_error;
};

} // namespace protocol
