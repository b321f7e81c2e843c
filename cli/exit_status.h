#pragma once

// How tessarin-cli ends; the values are its documented exit statuses.
enum class ExitStatus {
    Written = 0,    // the table was written (or the usage shown, or the reader closed the pipe)
    NoProtocol = 1, // the inputs give no finite protocol, or more rows than the bound
    UsageError = 2, // an unknown option, a missing value or a value that is not allowed
    NotWritten = 3, // the output could not be written; an existing file is unchanged
};
