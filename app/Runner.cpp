// Runner.cpp -- placeholder entry until the command line lands.
#include "app/Runner.h"

#include <cstdio>

int RunBlockwild(int, char**) {
    std::puts("blockwild");
    return 0;
}
