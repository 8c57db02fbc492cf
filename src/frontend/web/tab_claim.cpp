#include "frontend/web/tab_claim.h"

#include <emscripten/emscripten.h>

namespace vx::web {
namespace {

// clang-format off
// The claim is a lock of the browser's (Web Locks): it is let go of the moment its tab closes or
// reloads, and the waiting tab that asked first gets it. Until the browser has answered, a tab
// saves as the only one would. Where the browser has no such locks the tabs greet each other
// on a broadcast channel instead, and of two the one opened later counts as later for good.
EM_JS(void, claim_tab, (), {
  if (Module.vxTab) return;
  const self = { later : false, holds : false };
  Module.vxTab = self;
  if (typeof navigator !== "undefined" && navigator.locks && navigator.locks.request) {
    const name = "vantraxis-store";
    const hold = function() {
      self.holds = true;
      self.later = false;
      // Held until the page goes: the promise never settles.
      return new Promise(function() {});
    };
    navigator.locks.request(name, { ifAvailable : true }, function(lock) {
      if (lock) return hold();
      self.later = true;
      navigator.locks.request(name, hold).catch(function() {});
      return undefined;
    }).catch(function() {});
    return;
  }
  if (typeof BroadcastChannel === "undefined") return;
  self.opened = performance.timeOrigin + performance.now();
  self.draw = Math.random();
  const earlier = function(other) {
    return other.opened < self.opened || (other.opened === self.opened && other.draw < self.draw);
  };
  const channel = new BroadcastChannel("vantraxis-tabs");
  channel.onmessage = function(event) {
    const other = event.data;
    if (!other || typeof other.opened !== "number") return;
    if (earlier(other)) self.later = true;
    if (other.hello) channel.postMessage({opened : self.opened, draw : self.draw});
  };
  channel.postMessage({hello : true, opened : self.opened, draw : self.draw});
  self.channel = channel;  // held, so that it keeps listening
});

EM_JS(int, later_tab, (), { return Module.vxTab && Module.vxTab.later ? 1 : 0; });
// clang-format on

}  // namespace

void claimTab() { claim_tab(); }
bool laterTab() { return later_tab() != 0; }

}  // namespace vx::web
