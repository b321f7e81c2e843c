#include "cli/run_command.h"

#include <csignal>
#include <iostream>

int main(int argc, char *argv[])
{
    // A closed pipe then fails the write with EPIPE instead of ending the process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return static_cast<int>(runCommand(argc, argv, std::cout, std::cerr));
}
