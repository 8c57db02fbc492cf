/*
 * Makes sure a path is a directory, creating missing parents too, and returns a failure as text.
 */
#include "platform/data_folder.h"

#include <system_error>

namespace vx {

std::string prepareDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (std::filesystem::exists(status)) {
    return std::filesystem::is_directory(status) ? "" : folder.string() + " is not a folder";
  }
  // Overwrites the error that status may have set for a missing path.
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot create the folder " + folder.string() + ": " + error.message();
  return "";
}

}  // namespace vx
