/*
 * Makes a uniquely named folder and deletes it at the end.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>

#include "engine/core/error.h"

namespace support {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "billiards-test-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern becomes the path.
  if (!mkdtemp(pattern.data())) throw engine::Error("Cannot make {}", pattern);
  m_path = pattern;
}

TempFolder::~TempFolder() {
  // Taking the error code keeps remove_all from throwing in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace support
