/*
 * Makes a uniquely named folder under the system's temporary path and deletes its whole tree on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace glimmora {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  mPath = pattern;
}

TempFolder::~TempFolder() {
  // Takes the error in place of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

}  // namespace glimmora
