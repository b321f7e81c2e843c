/*
 * Hands the arguments and standard streams to runCommand and returns its status.
 */
#include "cli/run_command.h"

#include <iostream>

int main(int argc, char *argv[])
{
    return static_cast<int>(runCommand(argc, argv, std::cout, std::cerr));
}
