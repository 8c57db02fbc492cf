/*
 * Moves the object between the poses of its states. lateUpdate polls the animator and advances the
 * running blend, while enter starts a blend and snapTo skips it. Both reach the transform through
 * show, which also records what it was given, so a blend cut short by another sets off from the
 * pose reached so far. awake seeds that record from the transform, so the first blend starts where
 * the object was placed.
 */
#include "platform/state_poses.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/object.h"
#include "platform/world.h"

namespace vx {

void StatePoses::setPose(Pose pose) {
  auto found = std::find_if(poses.begin(), poses.end(),
                            [&](const Pose& p) { return p.state == pose.state; });
  // Worked out before `pose` is moved from, since its state can no longer be relied on afterwards.
  const bool shown = !current.empty() && current == pose.state;
  if (found == poses.end()) {
    poses.push_back(std::move(pose));
    return;
  }
  *found = std::move(pose);
  // In mid-blend nothing is shown here: lateUpdate looks the target up by name each frame and
  // steers to the new values.
  if (shown && blended_ >= 1) show(found->position, found->eulerAngles);
}

const StatePoses::Pose* StatePoses::pose(std::string_view state) const {
  auto found =
      std::find_if(poses.begin(), poses.end(), [&](const Pose& p) { return p.state == state; });
  return found == poses.end() ? nullptr : &*found;
}

void StatePoses::enter(std::string_view state) {
  const Pose* target = pose(state);
  if (!target) return;
  current = target->state;
  fromPosition_ = shownPosition_;
  fromEuler_ = shownEuler_;
  // A pose without a duration counts as finished at once, leaving lateUpdate no blend to advance.
  blended_ = target->seconds > 0 ? 0 : 1;
  if (blended_ >= 1) show(target->position, target->eulerAngles);
}

void StatePoses::snapTo(std::string_view state) {
  const Pose* target = pose(state);
  if (!target) return;
  current = target->state;
  blended_ = 1;
  show(target->position, target->eulerAngles);
}

void StatePoses::awake() {
  shownPosition_ = transform().localPosition();
  shownEuler_ = toEulerDegrees(transform().localRotation());
}

void StatePoses::lateUpdate() {
  if (auto* animator = object().get<Animator>()) {
    for (const Pose& p : poses) {
      // A trigger is used up and restarts the blend even for the current state. A flag may stay on
      // for many frames, so it is ignored once its state is current. The first match in list order
      // wins, and later triggers stay pending.
      if (animator->triggerPending(p.state)) {
        animator->resetTrigger(p.state);
      } else if (p.state == current || !animator->getBool(p.state)) {
        continue;
      }
      // Copied: entering may not keep `p` where it is.
      enter(std::string(p.state));
      break;
    }
  }
  const Pose* target = pose(current);
  if (!target || blended_ >= 1) return;
  // A 0.1 s frame of a 0.3 s blend adds a third; the cap makes a long frame end exactly on the
  // pose.
  blended_ = std::min(1.0f, blended_ + world().time().unscaledDeltaTime / target->seconds);
  // Eased at both ends, so the view sets off and settles without a jolt.
  const float eased = blended_ * blended_ * (3 - 2 * blended_);
  // A quarter of the way in, eased is 0.15625; halfway it is 0.5, and at 1 exactly 1.
  show(glm::mix(fromPosition_, target->position, eased),
       glm::mix(fromEuler_, target->eulerAngles, eased));
}

void StatePoses::show(Vec3 position, Vec3 euler) {
  shownPosition_ = position;
  shownEuler_ = euler;
  if (placesPosition) transform().setLocalPosition(position);
  transform().setLocalRotation(eulerDegrees(euler));
}

void StatePoses::describe(TypeBuilder<StatePoses>& t) {
  t.name("StatePoses")
      .field("placesPosition", &StatePoses::placesPosition)
      .field("current", &StatePoses::current)
      .op("enter", &StatePoses::Enter);
}

}  // namespace vx
