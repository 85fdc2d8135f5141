// Runner.h -- the game's entry point behind main(), callable from tests.
#pragma once

int RunBlockwild(int argc, char** argv);
