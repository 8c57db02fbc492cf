// Makes a button whose press would now be refused look it, words and all: one that cannot be
// pressed, or a purchase the stars do not cover, is drawn faded, so only what can be done now
// looks pressable.
#pragma once

#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {
class Image;
class Text;
}  // namespace vx

namespace game {

class RefusedLook : public vx::Behaviour<RefusedLook> {
 public:
  bool refused = false;  // whether it looks refused now

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<RefusedLook>& t);

 private:
  void remember();
  bool remembered_ = false;
  vx::Color face_{};
  std::vector<std::pair<vx::Ref<vx::Text>, vx::Color>> words_;
};

}  // namespace game
