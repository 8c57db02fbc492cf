#include "frontend/web/tab_claim.h"

#include <emscripten/emscripten.h>

namespace vx::web {
namespace {

// clang-format off
// Each tab knows when it opened; of two that open at the same moment, the one with the larger
// random number counts as later. Browsers without a broadcast channel run as the only tab.
EM_JS(void, claim_tab, (), {
  if (typeof BroadcastChannel === "undefined" || Module.vxTab) return;
  const self = {
    opened : performance.timeOrigin + performance.now(),
    draw : Math.random(),
    later : false
  };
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
  Module.vxTab = self;
});

EM_JS(int, later_tab, (), { return Module.vxTab && Module.vxTab.later ? 1 : 0; });
// clang-format on

}  // namespace

void claimTab() { claim_tab(); }
bool laterTab() { return later_tab() != 0; }

}  // namespace vx::web
