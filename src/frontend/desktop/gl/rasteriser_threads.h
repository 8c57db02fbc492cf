// Mesa's software rasteriser starts one thread per core it may use, and on two cores those threads
// sit partly idle while the main thread sets up the next triangles: twice as many keep the cores
// busy. Its thread count is read from LP_NUM_THREADS when the display is opened, so it has to be
// chosen before the context exists, when the driver is not yet known.
#pragma once

#include <string_view>

namespace vx::desktop {

// Twice the cores this process may run on (its affinity mask), at least 2.
int softwareRasteriserThreads();

// Before the context is created: sets LP_NUM_THREADS when the user has not. Returns whether it did.
bool suggestRasteriserThreads();

// Once the context exists: on any driver but llvmpipe, forgets the suggestion again, so it reaches
// nothing the game starts and no other driver ever sees it.
void settleRasteriserThreads(bool suggested, std::string_view renderer);

}  // namespace vx::desktop
