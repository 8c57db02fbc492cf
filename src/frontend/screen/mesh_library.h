// Procedural meshes for the scene, built in code and picked by name. Every mesh is about one unit
// across, centred on the origin, +y up; the ship's nose points along +z (down the track) and the
// enemies face -z (towards the ship).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/screen/gl/mesh.h"

namespace vx::screen {

MeshData uvSphere(float radius, int segments, int rings);
MeshData icosphere(float radius, int subdivisions);
MeshData box(glm::vec3 size);
// Along y: `height` is tip to tip, hemispherical ends.
MeshData capsule(float radius, float height, int segments);
// Along y, closed at both ends; a top radius of 0 makes a cone.
MeshData cylinder(float bottomRadius, float topRadius, float height, int segments);
// Lies in the xz plane around the y axis.
MeshData torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments);
// A flat band in the xz plane with square edges (planet rings, the droid's halo).
MeshData ring(float innerRadius, float outerRadius, float thickness, int segments);
// 1 x 1 in the xy plane, facing -z (towards a camera looking down +z).
MeshData quad();
// Faceted fighter: fuselage, swept wings, tail and wingtip fins, cockpit canopy, engine nozzle.
MeshData spaceship();
// A lumpy faceted rock; the same seed gives the same rock.
MeshData asteroid(std::uint32_t seed);
// A five-pointed star with bevelled faces, facing -z.
MeshData collectibleStar();
// A bell-shaped dome over a ring of hanging spikes; `segments` around the bell.
MeshData jelly(int segments = 24);
// A ball with an eye facing -z and a tilted halo ring; `segments` around its body.
MeshData droid(int segments = 24);

// Names the renderer can ask for: "sphere", "icosphere", "box", "capsule", "cylinder", "cone",
// "torus", "ring", "quad", "ship", "asteroid", "star", "jelly", "droid".
const std::vector<std::string_view>& meshIds();

// How finely the round shapes are cut. Most of the track's objects cover a few dozen pixels, where
// a tenth of the triangles looks the same, and a software renderer pays for every triangle.
// Each is one step coarser than the one before.
enum class MeshDetail { Full, Medium, Low };
std::optional<MeshData> buildMesh(std::string_view id, MeshDetail detail = MeshDetail::Full);

}  // namespace vx::screen
