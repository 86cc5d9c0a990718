/*
 * Creates a uniquely named folder through mkdtemp, which writes the final name into the string.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace jiaye {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "jiaye-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace jiaye
