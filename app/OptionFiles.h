// OptionFiles.h -- checks, before anything starts, that every file the command line names can be used.
#pragma once

#include <string>

struct Options;

// "" when every named file can be used; otherwise one line naming the option and the file and
// saying why not. --input must be a readable regular file; --report and --screenshot must name
// a file (not a directory) in an existing directory; --save-dir, when it exists, must be a
// directory. Nothing is created or written.
std::string CheckOptionFiles(const Options& options);
