// A run started in tilt mode on a device that gives no tilt (no sensor, or the player refused
// it) would leave the ship without steering: after a short wait the run turns to the on-screen
// buttons and the page says why.
#pragma once

#include <optional>
#include <string>

namespace vx {
class World;
}

namespace vx::web {

class TiltFallback {
 public:
  // Seconds a tilt run waits for the sensor's first reading.
  static constexpr double kPatience = 1.5;

  // Once a frame, with real seconds since the page started. Returns the notice to show the
  // frame it turns the run to buttons.
  std::optional<std::string> update(vx::World& world, double now, bool sensorReading, bool refused);

 private:
  std::optional<double> tiltSince_;
  bool turned_ = false;
};

// Turns a tilt run to the on-screen buttons, the steering hint included when it is up.
void steerWithButtons(vx::World& world);

}  // namespace vx::web
