// The folder a player names for the stored progress. Named on the command line, it must be a
// folder the game can use; a file, a device or a path that cannot be made is an error the player
// hears about at once, not a session whose progress silently goes nowhere.
#pragma once

#include <filesystem>
#include <string>

namespace vx {

// Creates the folder when it is missing; returns why it cannot hold the progress, or "".
std::string prepareDataFolder(const std::filesystem::path& folder);

}  // namespace vx
