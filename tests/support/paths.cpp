/*
 * Supplies the asset folder fixed at build time, and file access inside a uniquely named temporary
 * folder.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {

namespace fs = std::filesystem;

fs::path BakedAssets() { return QUORVATH_ASSETS_DIR; }

TempDir::TempDir() {
    std::string name = fs::temp_directory_path() / "quorvath-XXXXXX";
    // mkdtemp replaces the X characters inside `name`, so `path_` is taken from it afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    path_ = name;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempDir::Write(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TempDir::Read(const fs::path& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace Testing
