// Two tabs of the game share one browser store, and the later tab's saves would undo the
// earlier one's. The tabs of the page greet each other when they open; a tab that hears from
// one opened before it knows it is the later one.
#pragma once

namespace vx::web {

// Starts listening and greets the tabs already open. Call once, early.
void claimTab();
// True once a tab opened earlier has answered. Greetings take a moment: a tab opened while
// another runs learns it well before it could have anything to save.
bool laterTab();

}  // namespace vx::web
