// The animations an animator's states play, as scene data: each state a pose of the object (its
// place and turn under its parent) that the object blends to when the state's trigger fires or its
// flag turns on. Blends run on real time, so a pose still plays while the world's clock stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {

class StatePoses : public Behaviour<StatePoses> {
 public:
  struct Pose {
    std::string state;  // a trigger or a flag of the object's animator
    Vec3 position{0, 0, 0};
    Vec3 eulerAngles{0, 0, 0};  // degrees; blended as numbers, so 0 to 360 is a whole turn
    float seconds = 0.3f;       // to blend into it
  };
  std::vector<Pose> poses;
  // Off for an object whose place another component sets: then the poses only turn it.
  bool placesPosition = true;
  std::string current;  // the state last entered, "" before any

  // Adds the state's pose or replaces it; the object takes a replaced pose at once when it is
  // the one shown (a screen that changes shape reframes without a blend).
  void setPose(Pose pose);
  const Pose* pose(std::string_view state) const;
  // Blends from what is shown now into the state's pose.
  void enter(std::string_view state);
  // Takes the state's pose at once, with no blend.
  void snapTo(std::string_view state);
  void Enter(std::string state) { enter(state); }  // the console's form

  void awake() override;
  void lateUpdate() override;
  static void describe(TypeBuilder<StatePoses>& t);

 private:
  void show(Vec3 position, Vec3 euler);
  Vec3 fromPosition_{0, 0, 0};
  Vec3 fromEuler_{0, 0, 0};
  Vec3 shownPosition_{0, 0, 0};
  Vec3 shownEuler_{0, 0, 0};
  float blended_ = 1;  // of the way into the current pose
};

}  // namespace vx
