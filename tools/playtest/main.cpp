/*
 * Hands the command line to RunPlaytest() and exits with its status.
 */
#include <iostream>

#include "playtest/playtest.h"

int main(int argc, char** argv) {
    return RunPlaytest(argc, argv, std::cout);
}
