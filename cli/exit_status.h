#pragma once

// How tessarin-cli ends; the values are its documented exit statuses.
enum class ExitStatus {
    Written = 0, // the rows were written (or the usage shown, or the reader closed the pipe)
    NoProtocol =
        1, // no finite protocol, more rows than the bound, or a bad or unreadable plan file
    UsageError = 2, // an unknown option, a missing value, a value or a mix that is not allowed
    NotWritten = 3, // the output could not be written; an existing file is unchanged
};
