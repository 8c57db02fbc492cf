// Lays a screen built for an upright phone out on one on its side, which is half as tall: the
// top-centred widgets above `split` stand in a left column, the rest in a right one, both from
// `top` down, and the spanning ones (the title, a hint under it) stay centred over both. Whatever
// another part adds to the screen, it joins the column its place says. A widget wider than its
// column (on a screen of 16:9 a column is 960 wide) is narrowed to it. Upright, every widget is
// back where it was built.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class LandscapeColumns : public vx::Behaviour<LandscapeColumns> {
 public:
  float split = 900;     // upright top offsets from here down go to the right column
  float top = 330;       // where both columns begin on a screen on its side
  float titleTop = 180;  // where the first spanning widget goes: under the counters
  std::vector<std::string> spanning{"Title"};

  void start() override;
  void onEnable() override;
  void onScreenResize() override;
  static void describe(vx::TypeBuilder<LandscapeColumns>& t);

 private:
  struct Built {
    vx::Ref<vx::Object> child;
    vx::Vec2 anchor;
    vx::Vec2 offset;
    float width;
  };
  void apply();
  std::vector<Built> built_;
};

}  // namespace game
