// Generated meshes: well-formed indices, unit normals, outward faces, closed shapes, and the
// proportions the scene relies on.
#include "frontend/screen/mesh_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/drawn_bounds.h"

namespace vx::screen {
namespace {

// The cross product is left unnormalised: its length is twice the triangle's area, so zero means a
// degenerate triangle, and its direction follows the winding. Corners (0,0,0), (1,0,0), (0,1,0)
// give (0,0,1).
glm::vec3 faceNormal(const MeshData& mesh, std::size_t triangle) {
  const glm::vec3 a = mesh.positions[mesh.indices[triangle * 3]];
  const glm::vec3 b = mesh.positions[mesh.indices[triangle * 3 + 1]];
  const glm::vec3 c = mesh.positions[mesh.indices[triangle * 3 + 2]];
  return glm::cross(b - a, c - a);
}

// Positions snapped to a grid so that seam and per-face copies of a point count as one.
std::tuple<long, long, long> key(glm::vec3 p) {
  // Steps of 0.0001: 0.50003 and 0.49998 both round to 5000, where cutting off the fraction would
  // part them into 5000 and 4999.
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Adds up the tetrahedra between the origin and each triangle. Faces wound outward from the origin
// add and the others subtract, so a closed mesh turned inside out gives a negative sum.
float signedVolume(const MeshData& mesh) {
  float volume = 0.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    volume +=
        glm::dot(mesh.positions[mesh.indices[i]], glm::cross(mesh.positions[mesh.indices[i + 1]],
                                                             mesh.positions[mesh.indices[i + 2]])) /
        6.0f;
  }
  return volume;
}

// GoogleTest builds the test's name from this, so mesh ids have to be unique and made of letters,
// digits and underscores.
std::string meshName(const ::testing::TestParamInfo<std::string_view>& param) {
  return std::string(param.param);
}

// A failed ASSERT leaves only this helper, not the test calling it, so the remaining details are
// still checked.
void expectWellFormed(const MeshData& mesh) {
  ASSERT_GT(mesh.triangleCount(), 0u);
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  ASSERT_EQ(mesh.normals.size(), mesh.vertexCount());
  ASSERT_EQ(mesh.uvs.size(), mesh.vertexCount());
  // Has to pass before the triangle loop, which looks up positions and normals by these indices
  // unchecked.
  for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertexCount());
  for (const glm::vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
    const glm::vec3 face = faceNormal(mesh, t);
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t;
    // The sum of the corner normals stands for the surface's direction at this triangle. Only the
    // sign of the dot product counts, so neither vector needs unit length.
    const glm::vec3 vertices = mesh.normals[mesh.indices[t * 3]] +
                               mesh.normals[mesh.indices[t * 3 + 1]] +
                               mesh.normals[mesh.indices[t * 3 + 2]];
    ASSERT_GT(glm::dot(face, vertices), 0.0f) << "triangle " << t << " is wound inward";
  }
  // About one unit across, so the renderer's scale means the same for every shape.
  const MeshData::Bounds bounds = mesh.bounds();
  const glm::vec3 extent = bounds.max - bounds.min;
  // Only the longest side is held to the range, so flat or thin shapes pass. The upper limit
  // leaves room for a shape of radius 1, two units across.
  EXPECT_GT(std::max({extent.x, extent.y, extent.z}), 0.9f);
  EXPECT_LT(std::max({extent.x, extent.y, extent.z}), 2.2f);
}

class EveryMesh : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EveryMesh, IsWellFormedWithUnitNormalsAndOutwardFacesAtEveryDetail) {
  for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Medium, MeshDetail::Low}) {
    SCOPED_TRACE(static_cast<int>(detail));
    const std::optional<MeshData> built = buildMesh(GetParam(), detail);
    ASSERT_TRUE(built.has_value());
    expectWellFormed(*built);
  }
}

TEST_P(EveryMesh, CoarserDetailsHaveNoMoreTrianglesAndTheSameSize) {
  const MeshData full = *buildMesh(GetParam(), MeshDetail::Full);
  const MeshData medium = *buildMesh(GetParam(), MeshDetail::Medium);
  const MeshData low = *buildMesh(GetParam(), MeshDetail::Low);
  // Equal counts are allowed, since a shape may have nothing to shed at a coarser detail.
  EXPECT_LE(medium.triangleCount(), full.triangleCount());
  EXPECT_LE(low.triangleCount(), medium.triangleCount());
  const glm::vec3 extent = full.bounds().max - full.bounds().min;
  const glm::vec3 coarse = low.bounds().max - low.bounds().min;
  // The tolerance is a tenth of that axis's own extent: a side 0.4 long may change by 0.04.
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(coarse[axis], extent[axis], 0.1f * extent[axis]);
}

// The engine tells where things are drawn from its own table of how far each shape reaches: the
// meshes drawn must fill it, and never spill out of it.
TEST_P(EveryMesh, ReachesAsFarFromItsCentreAsTheEnginesTableSays) {
  for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Medium, MeshDetail::Low}) {
    const MeshData mesh = *buildMesh(GetParam(), detail);
    float reach = 0;
    // Measured from the mesh's origin, not from the middle of its bounds, so an off-centre shape
    // reaches further.
    for (const glm::vec3 p : mesh.positions) reach = std::max(reach, glm::length(p));
    EXPECT_LE(reach, vx::meshReach(GetParam())) << static_cast<int>(detail);
    // With a table entry of 0.5, the farthest vertex has to lie between 0.485 and 0.5 at each
    // detail.
    EXPECT_GE(reach, 0.97f * vx::meshReach(GetParam())) << static_cast<int>(detail);
  }
}

INSTANTIATE_TEST_SUITE_P(MeshLibrary, EveryMesh, ::testing::ValuesIn(meshIds()), meshName);

TEST(MeshLibrary, RoundShapesShedMostOfTheirTrianglesAtLowDetail) {
  for (const std::string_view id : {"sphere", "icosphere", "capsule", "torus", "droid"}) {
    SCOPED_TRACE(std::string(id));
    EXPECT_LE(buildMesh(id, MeshDetail::Low)->triangleCount() * 5,
              buildMesh(id, MeshDetail::Full)->triangleCount());
  }
  EXPECT_LE(buildMesh("jelly", MeshDetail::Low)->triangleCount() * 2,
            buildMesh("jelly", MeshDetail::Full)->triangleCount());
}

// Kept apart from EveryMesh because being closed is asked only of the shapes listed by hand below;
// a new closed shape has to be added there.
class ClosedMesh : public ::testing::TestWithParam<std::string_view> {};

TEST_P(ClosedMesh, HasEveryEdgeSharedByTwoFacesAndEnclosesPositiveVolume) {
  for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Low}) {
    SCOPED_TRACE(static_cast<int>(detail));
    const MeshData mesh = *buildMesh(GetParam(), detail);
    // Counts each edge by its direction and its snapped end points. Vertex indices would not do,
    // as copies of a point along a seam have different ones.
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> directed;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      for (int e = 0; e < 3; ++e) {
        const auto from = key(mesh.positions[mesh.indices[i + static_cast<std::size_t>(e)]]);
        // The remainder wraps the last corner to the first, giving the edges 0-1, 1-2 and 2-0.
        const auto to =
            key(mesh.positions[mesh.indices[i + static_cast<std::size_t>((e + 1) % 3)]]);
        ++directed[{from, to}];
      }
    }
    // Consistently wound closed surfaces use each edge once in each direction.
    for (const auto& [edge, count] : directed) {
      const auto reverse = directed.find({edge.second, edge.first});
      // Triangles (0,1,2) and (0,2,3) use their shared edge as 2-0 and 0-2, once each. A count of
      // 2 means a neighbour is wound the other way or an extra face meets there.
      ASSERT_EQ(count, 1);
      ASSERT_NE(reverse, directed.end()) << "open edge";
      ASSERT_EQ(reverse->second, 1);
    }
    // The edge check also passes when the whole surface is wound inward; only the sign of the
    // volume tells.
    EXPECT_GT(signedVolume(mesh), 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(MeshLibrary, ClosedMesh,
                         ::testing::Values("sphere", "icosphere", "box", "capsule", "cylinder",
                                           "cone", "torus", "ring", "asteroid", "star"),
                         meshName);

TEST(MeshLibrary, UnknownNamesGiveNothing) {
  EXPECT_FALSE(buildMesh("").has_value());
  EXPECT_FALSE(buildMesh("Ship").has_value());
}

TEST(MeshLibrary, SpheresKeepEveryVertexOnTheirRadius) {
  for (const MeshData& mesh : {uvSphere(0.75f, 20, 10), icosphere(0.75f, 2)}) {
    for (const glm::vec3& p : mesh.positions) ASSERT_NEAR(glm::length(p), 0.75f, 1e-5f);
  }
  // Each subdivision splits a face into four, so 20 becomes 80, then 320. Those have 480 edges,
  // and Euler's formula gives 480 - 320 + 2 = 162 vertices, which holds only if neighbouring faces
  // share theirs.
  EXPECT_EQ(icosphere(1.0f, 0).triangleCount(), 20u);
  EXPECT_EQ(icosphere(1.0f, 2).triangleCount(), 320u);
  EXPECT_EQ(icosphere(1.0f, 2).vertexCount(), 162u);
}

TEST(MeshLibrary, ShipIsLongerThanWideAndWiderThanTallWithItsNoseForwardOnTheCentreLine) {
  const MeshData ship = spaceship();
  const MeshData::Bounds b = ship.bounds();
  const glm::vec3 extent = b.max - b.min;
  EXPECT_GT(extent.z, extent.x * 0.95f);
  EXPECT_GT(extent.x, extent.y * 2.0f);
  EXPECT_NEAR(b.min.x, -b.max.x, 1e-5f);  // mirror-symmetric wings
  std::size_t noseVertex = 0;
  for (std::size_t i = 0; i < ship.positions.size(); ++i) {
    // The strict comparison keeps the first of several vertices equally far forward, and that one
    // is checked against the centre line.
    if (ship.positions[i].z > ship.positions[noseVertex].z) noseVertex = i;
  }
  EXPECT_NEAR(ship.positions[noseVertex].x, 0.0f, 1e-5f);
  EXPECT_GT(b.max.z, 0.9f);
  // The fins rise above the fuselage for a readable silhouette from behind.
  EXPECT_GT(b.max.y, 0.35f);
}

TEST(MeshLibrary, AsteroidsAreRepeatableForASeedAndDifferBetweenSeeds) {
  const MeshData a = asteroid(7), again = asteroid(7), other = asteroid(8);
  ASSERT_EQ(a.positions.size(), again.positions.size());
  EXPECT_EQ(a.positions, again.positions);
  EXPECT_NE(a.positions, other.positions);
  std::set<long> radii;
  for (const glm::vec3& p : a.positions) {
    EXPECT_GT(glm::length(p), 0.3f);
    EXPECT_LT(glm::length(p), 0.65f);
    // Radii are grouped by hundredths, so 0.412 and 0.408 both count as 41; a sphere would fill a
    // single group.
    radii.insert(std::lround(glm::length(p) * 100.0f));
  }
  EXPECT_GT(radii.size(), 10u);  // lumpy, not a sphere
}

TEST(MeshLibrary, CollectibleStarHasFivePointsAndFacesTheCamera) {
  const MeshData star = collectibleStar();
  std::set<std::tuple<long, long, long>> tips;
  for (const glm::vec3& p : star.positions) {
    // Distance is taken in the XY plane and the tip stored with z at 0, so copies of a point at
    // different depths count once.
    if (std::abs(glm::length(glm::vec2(p)) - 0.5f) < 1e-4f)
      tips.insert(key(glm::vec3(p.x, p.y, 0)));
  }
  EXPECT_EQ(tips.size(), 5u);
  EXPECT_GT(star.bounds().max.y, 0.49f);  // a point straight up
  float towardCamera = 0.0f;
  for (std::size_t t = 0; t < star.triangleCount(); ++t) {
    // Sums only the faces turned toward negative z. Without the cut at zero, the front and back of
    // a closed shape would cancel out.
    towardCamera += std::max(0.0f, -faceNormal(star, t).z);
  }
  EXPECT_GT(towardCamera, 0.0f);
}

TEST(MeshLibrary, AppendKeepsIndicesPointingAtTheirOwnVertices) {
  MeshData mesh = box(glm::vec3(1.0f));
  const std::size_t before = mesh.vertexCount();
  mesh.append(box(glm::vec3(1.0f)), {3.0f, 0.0f, 0.0f});
  EXPECT_EQ(mesh.vertexCount(), before * 2);
  EXPECT_NEAR(mesh.bounds().max.x, 3.5f, 1e-6f);
  // Both boxes have equally many indices, so the second half belongs to the appended one. Left
  // unshifted, they would draw the first box again while the bounds above still came out right.
  for (std::size_t i = mesh.indices.size() / 2; i < mesh.indices.size(); ++i) {
    EXPECT_GE(mesh.indices[i], before);
  }
}

}  // namespace
}  // namespace vx::screen
