#include "frontend/web/page_store.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "frontend/web/local_storage_slot.h"
#include "platform/item_settings_backend.h"
#include "platform/log.h"

namespace vx::web {
namespace {

// clang-format off
EM_JS(void, show_store_notice, (const char* text), {
  const corner = document.getElementById("store-notice");
  if (!corner) return;
  corner.textContent = UTF8ToString(text);
  corner.hidden = corner.textContent.length == 0;
});
// clang-format on

}  // namespace

void showStoreNotice(const std::string& text) { show_store_notice(text.c_str()); }

PageStore::PageStore(vx::Log& log, double now) {
  std::unique_ptr<vx::ItemSettingsBackend> backend =
      vx::ItemSettingsBackend::open(std::make_unique<LocalStorageSlot>(), kSettingsItem, log);
  backend_ = backend.get();
  // An item that could not be read is left alone for good: the page plays on in memory.
  notSaving_ = backend_->inMemoryOnly();
  if (backend_->setAside()) noteSetAside(now);
  store_ = std::make_unique<vx::SettingsStore>(std::move(backend), &log);
}

void PageStore::noteSetAside(double now) {
  if (!setAsideAt_) setAsideAt_ = now;
}

void PageStore::tick(vx::SettingsStore& store, vx::Log& log, double now) {
  if (!store.dirty()) {
    dirtySince_.reset();
    return;
  }
  if (!dirtySince_) dirtySince_ = now;
  if (now - *dirtySince_ >= kSaveEvery && now >= retryAt_) save(store, log, now);
}

void PageStore::saveNow(vx::SettingsStore& store, vx::Log& log, double now) {
  if (store.dirty()) save(store, log, now);
}

void PageStore::save(vx::SettingsStore& store, vx::Log& log, double now) {
  const bool saved = store.flush();
  // A commit may have found the item damaged (another tab, another program) and set it aside.
  if (backend_->setAside()) noteSetAside(now);
  if (backend_->inMemoryOnly()) return;
  if (saved) {
    dirtySince_.reset();
    retryDelay_ = kSaveEvery;
    if (notSaving_) log.info("settings: saving again");
    notSaving_ = false;
    return;
  }
  // The store has said why; the corner says it once, until a save works again.
  notSaving_ = true;
  retryAt_ = now + retryDelay_;
  retryDelay_ = std::min(retryDelay_ * 2, kLongestRetry);
}

std::string PageStore::notice(double now) const {
  if (notSaving_) return kNotSavedNotice;
  if (setAsideAt_ && now - *setAsideAt_ < kSetAsideShown) return kSetAsideNotice;
  return {};
}

}  // namespace vx::web
