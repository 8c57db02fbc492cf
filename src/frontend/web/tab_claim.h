// Two tabs of the game share one browser store, and the later tab's saves would undo the
// earlier one's. One tab at a time holds the claim to save; the others wait for it, and the claim
// passes to one of them when the tab holding it closes or reloads.
#pragma once

namespace vx::web {

// Asks for the claim, or to wait for it. Call once, early.
void claimTab();
// True while another tab holds the claim. The browser answers within moments of the page's
// start, well before a tab could have anything to save.
bool laterTab();

}  // namespace vx::web
