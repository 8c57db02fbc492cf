// How often the advertising network fills a full-screen interstitial, as the front end running the
// game asks: real networks cap it, so a player is not shown one at every pause and restart.
#pragma once

#include <optional>
#include <string_view>

namespace vx::ads {

enum class FillPolicy {
  Always,  // every load fills (the headless runner: scripts see the same adverts every time)
  Capped,  // none in the first minutes of play, nor soon after the last one shown
  Never,   // no advert of any kind fills
};

struct FillRules {
  FillPolicy policy = FillPolicy::Always;
  // Unscaled seconds, for Capped: from the network's start, and from the last interstitial shown.
  double quietStartSeconds = 180;
  double quietAfterShowSeconds = 180;
};

// The policy named as the command lines name it ("always", "capped", "never").
std::optional<FillPolicy> fillPolicyNamed(std::string_view name);

}  // namespace vx::ads
