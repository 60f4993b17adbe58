/*
 * Passes the command line to zindraMain, whose result becomes the exit status.
 */
#include "app/app.h"
#include "common/common.h"

int main(int argc, char** argv) { return zindraMain(argc, argv); }
