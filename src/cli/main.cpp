/*
 * Hands the arguments and the standard streams to RunCli and returns its status.
 */
#include <iostream>

#include "cli/cli_options.h"

int main(int argc, char** argv) { return marsline::RunCli(argc, argv, std::cout, std::cerr); }
