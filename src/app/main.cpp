#include "app/app.h"
#include "shell/shell.h"

int main(int argc, char** argv) { return zindraMain(argc, argv); }
