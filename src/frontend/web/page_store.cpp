#include "frontend/web/page_store.h"

namespace vx::web {

std::unique_ptr<vx::SettingsStore> openPageStore(vx::Log&) { return vx::SettingsStore::inMemory(); }

}  // namespace vx::web
