/*
 * Passes the command line to run, whose result becomes the exit status.
 */
#include "varnox/varnox.h"

int main(int argc, char **argv) { return run(argc, argv); }
