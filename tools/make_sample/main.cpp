/*
 * Hands the arguments after the program's name to RunMakeSample and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/make_sample/cli.h"

int main(int argc, char** argv) {
    return virelap::sample::RunMakeSample(std::vector<std::string>(argv + 1, argv + argc),
                                          std::cout, std::cerr);
}
