// main.cpp -- blockwild: parses the command line and runs the game.
#include "app/Runner.h"

int main(int argc, char** argv) { return RunBlockwild(argc, argv); }
