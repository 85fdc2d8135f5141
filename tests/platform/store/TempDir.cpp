// TempDir.cpp -- mkdtemp under the system's temporary directory.
#include "tests/platform/store/TempDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "blockwild-store-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then names the new directory; on failure path_
    // stays empty.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Filesystem errors land in ec instead of throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}
