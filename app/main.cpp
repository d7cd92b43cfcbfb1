/*
 * Entry point: passes the arguments to BrimvaleMain and returns its status.
 */
#include "app/brimvale_main.h"

int main(int argc, char** argv) { return BrimvaleMain(argc, argv); }
