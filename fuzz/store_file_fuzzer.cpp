// A store file, whatever bytes it holds, opened as the game opens its data folder: it opens
// (a damaged file is set aside), reads, takes a write, and a value it reports flushed is there
// when the folder is opened again.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vx-store-fuzz-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / "settings.db", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  bool flushed = false;
  {
    vx::Log log;
    auto store = vx::SettingsStore::openFolder(folder, log);
    const std::int32_t stars = store->getInt("maxScore");
    (void)store->getString("name");
    (void)store->getFloat("CoolDownDuration");
    store->setInt("maxScore", stars == 1234567 ? 7654321 : 1234567);
    store->setString("name", "Fuzz");
    flushed = store->flush();
  }
  if (flushed) {
    vx::Log log;
    auto reopened = vx::SettingsStore::openFolder(folder, log);
    const std::int32_t stars = reopened->getInt("maxScore");
    if ((stars != 1234567 && stars != 7654321) || reopened->getString("name") != "Fuzz") {
      std::abort();
    }
  }
  return 0;
}
