/*
 * Writes a refusal to standard error as one line, with a fixed prefix.
 */
#include "ui/print_refusal.h"

#include <algorithm>
#include <cstdio>

void PrintRefusal(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::fprintf(stderr, "brimvale: %s\n", text.c_str());
}
