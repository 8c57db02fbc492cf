/*
 * Wraps small pieces of JavaScript in C++ functions, so the game can reach the page and the
 * browser without knowing either. Calls to the page's own functions do nothing when the page does
 * not define them. The motion permission is the one piece with state: askForMotion starts the
 * request and returns at once, the answer lands later in Module.vxMotionLeave, and motionLeave
 * reads it from there.
 */
#include "frontend/web/page_shell.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

namespace vx::web {
namespace {

// clang-format off
EM_JS(void, show_notice, (const char* text), {
  const notice = document.getElementById("notice");
  if (!notice) return;
  notice.textContent = UTF8ToString(text);
  notice.hidden = notice.textContent.length == 0;
});

EM_JS(void, toggle_fullscreen, (), {
  if (typeof vxToggleFullscreen === "function") vxToggleFullscreen();
});

EM_JS(void, offer_fullscreen, (int offer, float top), {
  if (typeof vxOfferFullscreen === "function") vxOfferFullscreen(offer != 0, top);
});

EM_JS(void, offer_update, (int offer), {
  if (typeof vxOfferUpdate === "function") vxOfferUpdate(offer != 0);
});

// Marked as asking before the request goes out, so further taps neither repeat it nor ask again
// once it is answered.
EM_JS(void, ask_for_motion, (), {
  const motion = typeof DeviceMotionEvent === "undefined" ? null : DeviceMotionEvent;
  if (!motion || typeof motion.requestPermission !== "function" || Module.vxMotionLeave) return;
  Module.vxMotionLeave = "asking";
  DeviceMotionEvent.requestPermission()
      .then(function(answer) { Module.vxMotionLeave = answer; })
      .catch(function() { Module.vxMotionLeave = "denied"; });
});

// Both an unasked and a still unanswered request give 0, which motionLeave turns into Unknown.
EM_JS(int, motion_leave, (), {
  if (Module.vxMotionLeave === "granted") return 1;
  if (Module.vxMotionLeave === "denied") return 2;
  return 0;
});

EM_JS(void, wake_sound, (), {
  if (typeof AL === "undefined" || !AL.contexts) return;
  for (const id in AL.contexts) {
    const context = AL.contexts[id];
    // Only a suspended context is resumed, so repeated calls leave running sound alone.
    if (context && context.audioCtx && context.audioCtx.state === "suspended")
      context.audioCtx.resume();
  }
});

EM_JS(char*, address_options, (), {
  const options = [];
  new URLSearchParams(location.search).forEach(function(value, name) {
    // An empty value leaves a bare switch: both "?autopilot" and "?autopilot=" give "--autopilot".
    options.push("--" + name + (value.length ? "=" + value : ""));
  });
  return allocateUTF8(options.join(" "));
});

// iOS reports the pull of gravity along the device's axes, other browsers the standard reading.
EM_JS(int, motion_reports_gravity, (), {
  const apple = / iPad | iPhone | iPod /.test(navigator.userAgent) ||
                (navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1);
  return apple ? 1 : 0;
});
EM_JS(int, has_touch_screen, (), {
  return (navigator.maxTouchPoints > 0 || "ontouchstart" in window) ? 1 : 0;
});
// clang-format on

}  // namespace

// A string_view need not end in a zero, which UTF8ToString looks for, hence the copy.
void showNotice(std::string_view text) { show_notice(std::string(text).c_str()); }
void toggleFullscreen() { toggle_fullscreen(); }
void offerFullscreen(bool offer, float top) { offer_fullscreen(offer ? 1 : 0, top); }
void offerUpdate(bool offer) { offer_update(offer ? 1 : 0); }
void askForMotion() { ask_for_motion(); }
bool hasTouchScreen() { return has_touch_screen() != 0; }

MotionLeave motionLeave() {
  switch (motion_leave()) {
    case 1:
      return MotionLeave::Granted;
    case 2:
      return MotionLeave::Denied;
    default:
      return MotionLeave::Unknown;
  }
}

void wakeSound() { wake_sound(); }

std::string addressOptions() {
  char* text = address_options();
  std::string options(text);
  // allocateUTF8 took this memory from the C heap, so it is freed here once copied.
  std::free(text);
  return options;
}

bool motionReportsGravity() { return motion_reports_gravity() != 0; }

}  // namespace vx::web
