/*
 * Makes a fresh folder, points TESSARK_HOME at it and clears TESSARK_NETWORK, so that a database
 * named outside the test cannot stand in for the folder's own.
 */
#include "tests/support/temporary_home.h"

#include <cstdlib>
#include <string>
#include <system_error>

TemporaryHome::TemporaryHome() {
    std::string name = std::filesystem::temp_directory_path() / "tessark-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
    setenv("TESSARK_HOME", path.c_str(), 1);
    unsetenv("TESSARK_NETWORK");
}

TemporaryHome::~TemporaryHome() {
    unsetenv("TESSARK_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
