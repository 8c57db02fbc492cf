// Mesh generators. Curved shapes come from revolving a profile around y (smooth normals);
// hand-modelled shapes are flat-shaded triangles turned to face away from a point inside them.
#include "frontend/screen/mesh_library.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace vx::screen {
namespace {

// Builds triangle meshes in memory, either from a name and detail level through buildMesh or by
// calling one generator directly. Round shapes describe a half outline as profile points and hand
// it to revolve, while faceted shapes pass loose triangles with a point inside them or an outward
// direction. Nearly all of these triangles go through one of two helpers that drop collapsed ones
// and fix the winding, so generators may list corners in either order. The icosphere settles its
// own winding, and the asteroid inherits it. Compound shapes append transformed copies of simpler
// ones. Results are returned by value, and the generators share no mutable state.
constexpr float kPi = 3.14159265358979f;

// A point of a profile in the (radius, y) half-plane with its normal in the same plane.
struct ProfilePoint {
  float r;
  float y;
  glm::vec2 normal;
};

// Rows that meet at a pole leave triangles with a vanishing edge; they cover nothing.
bool degenerate(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  // An absolute length in mesh units, which suits shapes about one unit across; a mesh built much
  // smaller would start to lose real triangles here.
  constexpr float kShortest = 1e-6f;
  if (glm::distance(a, b) < kShortest || glm::distance(b, c) < kShortest ||
      glm::distance(c, a) < kShortest) {
    return true;
  }
  // The cross product's length is twice the area, so this also catches three distinct corners that
  // lie on one line, which the edge test lets through.
  return glm::length(glm::cross(b - a, c - a)) < 1e-12f;
}

// Adds the triangle wound so that its face normal points along `outward`.
void addOriented(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                 glm::vec3 outward) {
  const glm::vec3 pa = mesh.positions[a];
  const glm::vec3 pb = mesh.positions[b];
  const glm::vec3 pc = mesh.positions[c];
  if (degenerate(pa, pb, pc)) return;
  // Only the sign matters, so `outward` need not be unit length or exactly perpendicular. Swapping
  // two corners reverses the winding, leaving it anticlockwise when seen from the side `outward`
  // points to.
  if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0.0f) std::swap(b, c);
  mesh.addTriangle(a, b, c);
}

// Takes positions instead of indices, because flat shading needs corners that are not shared with
// neighbouring faces. The swap has to come before the call: the mesh receives only three corners,
// so their order alone says which way the face looks.
void addFlatOriented(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
  if (degenerate(a, b, c)) return;
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
  mesh.addFlatTriangle(a, b, c);
}

// A flat triangle turned away from `inside` (for convex pieces).
void addFacet(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
  // Uses the direction from `inside` to the triangle's centroid as the outward side. This holds as
  // long as `inside` lies behind the plane of the face; a point in front of that plane would turn
  // the face inwards.
  addFlatOriented(mesh, a, b, c, (a + b + c) / 3.0f - inside);
}

// Splits the quad along a-c, so the corners must go round its edge in order, in either direction.
// If the four are not in one plane, the surface folds along that diagonal.
void addFacetQuad(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
                  glm::vec3 inside) {
  addFacet(mesh, a, b, c, inside);
  addFacet(mesh, a, c, d, inside);
}

// Normals from the profile's own tangent; the profile runs from the top down so that the
// outward side is to the right of the direction of travel.
std::vector<ProfilePoint> smoothProfile(const std::vector<glm::vec2>& points) {
  std::vector<ProfilePoint> profile;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Inner points take the tangent across both neighbours; the first and last have one neighbour
    // and use themselves for the other.
    const glm::vec2 before = points[i == 0 ? 0 : i - 1];
    const glm::vec2 after = points[std::min(i + 1, points.size() - 1)];
    const glm::vec2 tangent = after - before;
    // A quarter turn of the tangent: straight down, (0, -1), gives (1, 0), away from the axis. The
    // two points the tangent was taken from must differ, since a zero tangent cannot be
    // normalized.
    profile.push_back({points[i].x, points[i].y, glm::normalize(glm::vec2(-tangent.y, tangent.x))});
  }
  return profile;
}

// Sweeps the profile round the y axis into a grid with one row per profile point. A 32 by 16
// sphere has 17 rows of 33 vertices, 561 in all, and 960 triangles: 1024 from the grid less the 64
// that collapse at the poles. The profile needs at least two points.
MeshData revolve(const std::vector<ProfilePoint>& profile, int segments) {
  MeshData mesh;
  const int columns = std::max(segments, 3);
  // One vertex more than there are columns: the last repeats the first one's position with u = 1
  // instead of 0, so a texture closes at the seam without running backwards.
  const auto rowLength = static_cast<std::uint32_t>(columns + 1);
  for (std::size_t row = 0; row < profile.size(); ++row) {
    const ProfilePoint& p = profile[row];
    for (int column = 0; column <= columns; ++column) {
      const float u = static_cast<float>(column) / static_cast<float>(columns);
      const float angle = u * 2.0f * kPi;
      const float c = std::cos(angle);
      const float s = std::sin(angle);
      const glm::vec3 normal =
          glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s));
      // v counts rows, not distance along the profile. A cylinder's six rows put its side between
      // v = 0.4 and 0.6, however tall it is.
      const float v = static_cast<float>(row) / static_cast<float>(profile.size() - 1);
      mesh.addVertex({p.r * c, p.y, p.r * s}, normal, {u, v});
    }
  }
  // Written as row + 1 < size because size - 1 would wrap round to a huge unsigned value for an
  // empty profile.
  for (std::uint32_t row = 0; row + 1 < profile.size(); ++row) {
    for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(columns); ++column) {
      // a and b are neighbours in this row, c and d lie below them in the next. With 33 vertices a
      // row, row 2 and column 5 give 71, 72, 104 and 105.
      const std::uint32_t a = row * rowLength + column;
      const std::uint32_t b = a + 1;
      const std::uint32_t c = a + rowLength;
      const std::uint32_t d = c + 1;
      // The vertex normals decide which side is out, so a profile may run in either direction as
      // long as its normals are right. Rows that repeat a position to make a hard edge give only
      // collapsed triangles, which are dropped.
      addOriented(mesh, a, c, b, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]);
      addOriented(mesh, b, c, d, mesh.normals[b] + mesh.normals[c] + mesh.normals[d]);
    }
  }
  return mesh;
}

// Returns a moved copy and leaves the source as it was. The transform must be invertible, so no
// axis may be scaled to zero.
MeshData transformed(const MeshData& source, const glm::mat4& transform) {
  MeshData mesh = source;
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, such as
  // the jelly's shortened spikes. Cutting the matrix to 3x3 drops the translation, which must not
  // affect directions.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (glm::vec3& p : mesh.positions) p = glm::vec3(transform * glm::vec4(p, 1.0f));
  for (glm::vec3& n : mesh.normals) n = glm::normalize(normalMatrix * n);
  // A mirroring transform turns every face inside out.
  if (glm::determinant(glm::mat3(transform)) < 0.0f) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
  }
  return mesh;
}

// Rebuilds the mesh from unshared corners, discarding the source's normals. Corner order is kept,
// so the source must already be wound outwards.
MeshData flattened(const MeshData& source) {
  MeshData mesh;
  for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
    mesh.addFlatTriangle(source.positions[source.indices[i]],
                         source.positions[source.indices[i + 1]],
                         source.positions[source.indices[i + 2]]);
  }
  return mesh;
}

// Mixes an index and a seed into a repeatable pseudo-random number; the unsigned arithmetic wraps
// by definition, so the result is the same on every platform. The shifts fold high bits into the
// low ones, which matters because callers keep only a small remainder. Changing any constant
// changes the shape of every asteroid.
std::uint32_t hashIndex(std::uint32_t value, std::uint32_t seed) {
  std::uint32_t h = value * 0x9e3779b1u ^ (seed + 0x7f4a7c15u) * 0x85ebca6bu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

}  // namespace

// Runs the profile from the top pole to the bottom one. On a sphere the unit normal is also the
// direction of the point, so one vector serves for both. Fewer than two rings is raised to two:
// pole, equator, pole.
MeshData uvSphere(float radius, int segments, int rings) {
  std::vector<ProfilePoint> profile;
  const int rows = std::max(rings, 2);
  for (int i = 0; i <= rows; ++i) {
    const float theta = kPi * static_cast<float>(i) / static_cast<float>(rows);
    // sin(pi) is not quite 0 in floats; the poles must be single points.
    const glm::vec2 n(i == 0 || i == rows ? 0.0f : std::sin(theta), std::cos(theta));
    profile.push_back({radius * n.x, radius * n.y, n});
  }
  return revolve(profile, segments);
}

// Starts from the 12 corners and 20 faces of an icosahedron and splits each face into four per
// level, giving 20 * 4^n triangles and 10 * 4^n + 2 vertices: 320 and 162 at level 2. Zero or
// fewer levels leaves the plain icosahedron.
MeshData icosphere(float radius, int subdivisions) {
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                   {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                   {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  for (glm::vec3& p : points) p = glm::normalize(p);
  std::vector<glm::uvec3> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                   {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                   {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                   {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (glm::uvec3& f : faces) {
    const glm::vec3 a = points[f.x], b = points[f.y], c = points[f.z];
    // The solid is centred on the origin, so the sum of a face's corners points outwards. Once is
    // enough, because the subdivision below lists its four children in the parent's winding.
    if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.0f) std::swap(f.y, f.z);
  }
  for (int level = 0; level < subdivisions; ++level) {
    // Two triangles share each edge but walk it in opposite directions, so the key is the sorted
    // pair and both get the same vertex. Without this the mesh would hold duplicates that the
    // asteroid's bumps would pull apart into cracks.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
      const auto key = std::make_pair(std::min(a, b), std::max(a, b));
      auto found = midpoints.find(key);
      if (found != midpoints.end()) return found->second;
      // Normalizing pushes the midpoint of the straight edge out onto the unit sphere, which is
      // what makes each level rounder.
      points.push_back(glm::normalize(points[a] + points[b]));
      const auto index = static_cast<std::uint32_t>(points.size() - 1);
      midpoints.emplace(key, index);
      return index;
    };
    std::vector<glm::uvec3> finer;
    for (const glm::uvec3& f : faces) {
      const std::uint32_t ab = midpoint(f.x, f.y), bc = midpoint(f.y, f.z), ca = midpoint(f.z, f.x);
      finer.push_back({f.x, ab, ca});
      finer.push_back({f.y, bc, ab});
      finer.push_back({f.z, ca, bc});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  MeshData mesh;
  for (const glm::vec3& p : points) {
    const float u = 0.5f + std::atan2(p.z, p.x) / (2.0f * kPi);
    // Rounding can leave a normalized y slightly beyond 1, where asin returns NaN, hence the
    // clamp. The top gets v = 0 and the bottom v = 1.
    const float v = 0.5f - std::asin(std::clamp(p.y, -1.0f, 1.0f)) / kPi;
    mesh.addVertex(p * radius, p, {u, v});
  }
  for (const glm::uvec3& f : faces) mesh.addTriangle(f.x, f.y, f.z);
  return mesh;
}

// Takes full extents, not half extents. Each face has its own four vertices, 24 in all, so normals
// are not shared across an edge and the edges stay sharp.
MeshData box(glm::vec3 size) {
  MeshData mesh;
  const glm::vec3 h = size * 0.5f;
  // Each face: its normal and two axes spanning it.
  const glm::vec3 axes[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const auto& face : axes) {
    const glm::vec3 n = face[0], s = face[1], t = face[2];
    std::uint32_t corners[4];
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
      // The bracket is a corner of a cube reaching from -1 to 1, scaled per axis by the half size.
      // For size (2, 4, 6) the first corner of the +x face is (1, -1, -1) and becomes (1, -2, -3).
      corners[i] = mesh.addVertex((n + s * signs[i][0] + t * signs[i][1]) * h, n, uv[i]);
    }
    addOriented(mesh, corners[0], corners[1], corners[2], n);
    addOriented(mesh, corners[0], corners[2], corners[3], n);
  }
  return mesh;
}

MeshData capsule(float radius, float height, int segments) {
  // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below two
  // radii is clamped to 0, which leaves a sphere of the given radius, taller than was asked for.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  const int capRows = std::max(segments / 4, 2);
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= capRows; ++i) {
    const float theta = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(capRows);
    const glm::vec2 n(std::sin(theta), std::cos(theta));
    profile.push_back({radius * n.x, half + radius * n.y, n});
  }
  // Starts again at the equator, so that row exists at both +half and -half. The strip between the
  // two is the straight side, and as both have horizontal normals it shades smoothly into the
  // caps.
  for (int i = 0; i <= capRows; ++i) {
    const float theta = 0.5f * kPi * (1.0f + static_cast<float>(i) / static_cast<float>(capRows));
    const glm::vec2 n(i == capRows ? 0.0f : std::sin(theta), std::cos(theta));
    profile.push_back({radius * n.x, -half + radius * n.y, n});
  }
  return revolve(profile, segments);
}

MeshData cylinder(float bottomRadius, float topRadius, float height, int segments) {
  const float h = height * 0.5f;
  // Perpendicular to the slanted side: equal radii give (1, 0), and the cone with radii 0.5 and 0
  // and height 1 gives about (0.89, 0.45). With a zero top radius the cap collapses and is
  // dropped, while the tip keeps a separate side normal for each column.
  const glm::vec2 side = glm::normalize(glm::vec2(height, bottomRadius - topRadius));
  const glm::vec2 up(0.0f, 1.0f), down(0.0f, -1.0f);
  // Repeated rims with different normals give hard edges between the caps and the side.
  std::vector<ProfilePoint> profile = {{0.0f, h, up},
                                       {topRadius, h, up},
                                       {topRadius, h, side},
                                       {bottomRadius, -h, side},
                                       {bottomRadius, -h, down},
                                       {0.0f, -h, down}};
  return revolve(profile, segments);
}

// The profile is a full circle around majorRadius, starting at the outermost point; its last row
// repeats the first with v = 1 to close the tube. Radii 0.4 and 0.1 give a hole of radius 0.3 and
// an outer radius of 0.5.
MeshData torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
  std::vector<ProfilePoint> profile;
  const int rows = std::max(minorSegments, 3);
  for (int i = 0; i <= rows; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(rows);
    const glm::vec2 n(std::cos(a), std::sin(a));
    profile.push_back({majorRadius + minorRadius * n.x, minorRadius * n.y, n});
  }
  return revolve(profile, majorSegments);
}

MeshData ring(float innerRadius, float outerRadius, float thickness, int segments) {
  const float h = thickness * 0.5f;
  const glm::vec2 up(0, 1), down(0, -1), out(1, 0), in(-1, 0);
  // Four faces of two points each, with every corner repeated so that the edges stay hard. The
  // last point returns to the first one's position, which closes the band. With zero thickness the
  // inner and outer walls collapse and only the two flat faces remain.
  std::vector<ProfilePoint> profile = {{innerRadius, h, up},    {outerRadius, h, up},
                                       {outerRadius, h, out},   {outerRadius, -h, out},
                                       {outerRadius, -h, down}, {innerRadius, -h, down},
                                       {innerRadius, -h, in},   {innerRadius, h, in}};
  return revolve(profile, segments);
}

MeshData quad() {
  MeshData mesh;
  const glm::vec3 n(0.0f, 0.0f, -1.0f);
  const std::uint32_t a = mesh.addVertex({-0.5f, -0.5f, 0.0f}, n, {0, 1});
  const std::uint32_t b = mesh.addVertex({0.5f, -0.5f, 0.0f}, n, {1, 1});
  const std::uint32_t c = mesh.addVertex({0.5f, 0.5f, 0.0f}, n, {1, 0});
  const std::uint32_t d = mesh.addVertex({-0.5f, 0.5f, 0.0f}, n, {0, 0});
  // The corners run anticlockwise seen from +z, so both triangles are swapped here to face -z.
  addOriented(mesh, a, b, c, n);
  addOriented(mesh, a, c, d, n);
  return mesh;
}

// Assembles separate shells that overlap without sharing vertices, so a part can be changed
// without touching the rest. Each part brings its own inside point, which must be moved along with
// it. The nozzle is a cylinder turned a quarter about x, which takes its wider top towards the
// nose and leaves the narrower end at the back, at z = -0.96.
MeshData spaceship() {
  MeshData mesh;

  // Fuselage: hexagonal sections lofted from the nose to the engine, widest behind the cockpit.
  struct Section {
    float z, radius, y;
  };
  const Section sections[] = {{0.55f, 0.13f, 0.0f}, {0.05f, 0.22f, 0.01f}, {-0.75f, 0.17f, 0.02f}};
  // The hexagon is flattened to 0.7 of its height. k = 6 comes back to the same corner as k = 0,
  // so callers can pass k + 1 without wrapping it.
  auto sectionPoint = [](const Section& s, int k) {
    const float a = 2.0f * kPi * static_cast<float>(k) / 6.0f;
    return glm::vec3(s.radius * std::cos(a), s.y + 0.7f * s.radius * std::sin(a), s.z);
  };
  const glm::vec3 inside(0.0f, 0.01f, 0.0f);
  const glm::vec3 nose(0.0f, -0.01f, 1.05f);
  const glm::vec3 tail(0.0f, 0.02f, -0.82f);
  for (int k = 0; k < 6; ++k) {
    addFacet(mesh, nose, sectionPoint(sections[0], k), sectionPoint(sections[0], k + 1), inside);
    for (int s = 0; s < 2; ++s) {
      addFacetQuad(mesh, sectionPoint(sections[s], k), sectionPoint(sections[s], k + 1),
                   sectionPoint(sections[s + 1], k + 1), sectionPoint(sections[s + 1], k), inside);
    }
    addFacet(mesh, tail, sectionPoint(sections[2], k), sectionPoint(sections[2], k + 1), inside);
  }

  // Swept wings: a wedge thick at the root, thin at the tip, mirrored for the left side.
  for (float side : {1.0f, -1.0f}) {
    // Only x is multiplied by `side`. Mirroring reverses the corner order, but the inside points
    // are mirrored too, so addFacet still turns the left wing's faces outwards.
    const glm::vec3 rootFront(side * 0.15f, 0.0f, 0.3f);
    const glm::vec3 rootBack(side * 0.15f, 0.0f, -0.62f);
    const glm::vec3 tipBack(side * 0.95f, -0.07f, -0.68f);
    const glm::vec3 tipFront(side * 0.88f, -0.07f, -0.42f);
    const glm::vec3 ridgeTop(side * 0.15f, 0.07f, -0.2f);
    const glm::vec3 ridgeBottom(side * 0.15f, -0.06f, -0.2f);
    const glm::vec3 wingInside = (rootFront + rootBack + tipBack + tipFront) * 0.25f;
    for (const glm::vec3& apex : {ridgeTop, ridgeBottom}) {
      addFacet(mesh, apex, rootFront, tipFront, wingInside);
      addFacet(mesh, apex, tipFront, tipBack, wingInside);
      addFacet(mesh, apex, tipBack, rootBack, wingInside);
    }

    // Wingtip fins, leaning outward.
    const glm::vec3 finFront(side * 0.88f, -0.07f, -0.45f);
    const glm::vec3 finBack(side * 0.95f, -0.07f, -0.68f);
    const glm::vec3 finTop(side * 1.0f, 0.2f, -0.72f);
    const glm::vec3 finIn(side * 0.86f, -0.07f, -0.6f);
    // The fin is a tetrahedron, and the mean of its four corners is always inside it.
    const glm::vec3 finInside = (finFront + finBack + finTop + finIn) * 0.25f;
    addFacet(mesh, finFront, finBack, finTop, finInside);
    addFacet(mesh, finFront, finTop, finIn, finInside);
    addFacet(mesh, finBack, finIn, finTop, finInside);
    addFacet(mesh, finFront, finBack, finIn, finInside);
  }

  // Tail fin.
  {
    const glm::vec3 frontLeft(-0.03f, 0.13f, -0.4f), frontRight(0.03f, 0.13f, -0.4f);
    const glm::vec3 backLeft(-0.03f, 0.12f, -0.8f), backRight(0.03f, 0.12f, -0.8f);
    const glm::vec3 top(0.0f, 0.46f, -0.88f);
    const glm::vec3 finInside = (frontLeft + frontRight + backLeft + backRight + top) / 5.0f;
    addFacet(mesh, frontLeft, backLeft, top, finInside);
    addFacet(mesh, frontRight, backRight, top, finInside);
    addFacet(mesh, frontLeft, frontRight, top, finInside);
    addFacet(mesh, backLeft, backRight, top, finInside);
  }

  // Cockpit canopy on the spine, forward of the wings.
  {
    const glm::vec3 front(0.0f, 0.1f, 0.62f);
    const glm::vec3 left(-0.1f, 0.14f, 0.2f), right(0.1f, 0.14f, 0.2f);
    const glm::vec3 back(0.0f, 0.16f, -0.05f);
    const glm::vec3 top(0.0f, 0.27f, 0.2f);
    const glm::vec3 canopyInside(0.0f, 0.15f, 0.22f);
    addFacet(mesh, top, front, right, canopyInside);
    addFacet(mesh, top, right, back, canopyInside);
    addFacet(mesh, top, back, left, canopyInside);
    addFacet(mesh, top, left, front, canopyInside);
  }

  // Engine nozzle sticking out of the tail.
  mesh.append(transformed(cylinder(0.1f, 0.13f, 0.2f, 10),
                          glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.02f, -0.86f}),
                                      0.5f * kPi, {1.0f, 0.0f, 0.0f})));
  return mesh;
}

MeshData asteroid(std::uint32_t seed) {
  // Two subdivisions give 162 vertices, numbered 0 to 161. The squash draws use 1000 and 1001 so
  // that they do not repeat a vertex's bump; more subdivisions would run into those numbers.
  MeshData rock = icosphere(0.5f, 2);
  // Shared vertices move together, so the surface stays closed while it gets lumpy.
  const glm::vec3 squash(0.9f + 0.25f * static_cast<float>(hashIndex(1000, seed) % 100) / 100.0f,
                         0.8f + 0.2f * static_cast<float>(hashIndex(1001, seed) % 100) / 100.0f,
                         1.0f);
  for (std::size_t i = 0; i < rock.positions.size(); ++i) {
    const float bump =
        static_cast<float>(hashIndex(static_cast<std::uint32_t>(i), seed) % 1000) / 1000.0f;
    // The bump factor runs from 0.78 to just under 1.08, so a vertex lies about 0.39 to 0.54 from
    // the centre before the squash. It never nears zero, so the surface cannot fold through the
    // centre.
    rock.positions[i] *= squash * (0.78f + 0.3f * bump);
  }
  // The sphere's smooth normals no longer fit the moved vertices; flattening replaces them with
  // one facing per triangle.
  return flattened(rock);
}

MeshData collectibleStar() {
  MeshData mesh;
  constexpr int kPoints = 5;
  constexpr float kOuter = 0.5f, kInner = 0.21f, kRim = 0.05f, kBulge = 0.14f;
  std::vector<glm::vec2> outline;
  for (int i = 0; i < kPoints * 2; ++i) {
    // Start at the top so a point faces up.
    const float a = 0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(kPoints);
    const float r = (i % 2 == 0) ? kOuter : kInner;
    // The first two points are (0, 0.5), a tip, and about (-0.12, 0.17), the notch to its left.
    outline.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  const glm::vec3 front(0.0f, 0.0f, -kBulge), back(0.0f, 0.0f, kBulge);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 p = outline[i];
    const glm::vec2 q = outline[(i + 1) % outline.size()];
    const glm::vec3 pf(p, -kRim), qf(q, -kRim), pb(p, kRim), qb(q, kRim);
    // Each outline edge adds four triangles: one to the raised centre of the front, one to that of
    // the back, and two for the rim between them, 40 in all.
    addFlatOriented(mesh, front, pf, qf, {0.0f, 0.0f, -1.0f});
    addFlatOriented(mesh, back, pb, qb, {0.0f, 0.0f, 1.0f});
    // The outline runs anticlockwise, so the edge's outward side is to its right.
    const glm::vec2 edge = q - p;
    const glm::vec3 outward(edge.y, -edge.x, 0.0f);
    addFlatOriented(mesh, pf, qf, qb, outward);
    addFlatOriented(mesh, pf, qb, pb, outward);
  }
  return mesh;
}

MeshData jelly(int segments) {
  // Bell profile from the crown down to a flared rim, then under the bell back to the axis.
  MeshData mesh = revolve(smoothProfile({{0.0f, 0.42f},
                                         {0.18f, 0.39f},
                                         {0.32f, 0.3f},
                                         {0.42f, 0.15f},
                                         {0.48f, 0.0f},
                                         {0.5f, -0.06f},
                                         {0.42f, -0.08f},
                                         {0.2f, -0.04f},
                                         {0.0f, -0.03f}}),
                          segments);
  constexpr int kSpikes = 8;
  // Zero top radius makes a cone with its base at y = -0.25 and its tip at 0.25. It is built once
  // and copied for every spike.
  const MeshData spike = cylinder(0.06f, 0.0f, 0.5f, std::max(segments / 3, 4));
  for (int i = 0; i < kSpikes; ++i) {
    // The half step puts the first spike at 22.5 degrees; even ones are full length and odd ones
    // three quarters.
    const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(kSpikes);
    const float length = (i % 2 == 0) ? 1.0f : 0.75f;
    // Hang down from under the rim, splayed outward a little.
    glm::mat4 m =
        glm::translate(glm::mat4(1.0f), {0.36f * std::cos(a), -0.05f, 0.36f * std::sin(a)});
    // Matrix steps apply to the vertices in reverse, so this turn comes after the tilt below. A
    // positive turn about y takes +x towards -z, so -a is needed to aim the spike at (cos a, sin
    // a), the side it hangs from.
    m = glm::rotate(m, -a, {0.0f, 1.0f, 0.0f});
    // Tips the spike from pointing up to pointing down, 0.35 radians out from vertical towards +x.
    // The tip of a full spike ends 0.47 below its base and 0.17 further out.
    m = glm::rotate(m, -(kPi - 0.35f), {0.0f, 0.0f, 1.0f});
    m = glm::scale(m, {1.0f, length, 1.0f});
    // Applied first: it lifts the cone so that its base sits at the origin. The scale and turns
    // then pivot on the base, and a shortened spike stays attached at the rim.
    m = glm::translate(m, {0.0f, 0.25f, 0.0f});
    mesh.append(transformed(spike, m));
  }
  return mesh;
}

MeshData droid(int segments) {
  // Raised before the counts below are derived from it. At 24 the ball gets 16 rings, the eye 12
  // by 8 and the halo 32 segments; at 8 they are 5, 6 by 4 and 10.
  segments = std::max(segments, 6);
  MeshData mesh = uvSphere(0.34f, segments, std::max(segments * 2 / 3, 4));
  // The eye bulges out of the front, towards -z.
  mesh.append(transformed(uvSphere(0.1f, std::max(segments / 2, 6), std::max(segments / 3, 4)),
                          glm::translate(glm::mat4(1.0f), {0.0f, 0.05f, -0.3f})));
  mesh.append(transformed(ring(0.42f, 0.52f, 0.04f, std::max(segments * 4 / 3, 8)),
                          glm::rotate(glm::mat4(1.0f), 0.35f, {0.0f, 0.0f, 1.0f})));
  return mesh;
}

// Must be kept in step with the chain of tests in buildMesh: a name listed here without a branch
// there gets no mesh. The list is built on the first call and lives until the program ends, so the
// reference stays valid.
const std::vector<std::string_view>& meshIds() {
  static const std::vector<std::string_view> ids = {
      "sphere", "icosphere", "box",  "capsule",  "cylinder", "cone",  "torus",
      "ring",   "quad",      "ship", "asteroid", "star",     "jelly", "droid"};
  return ids;
}

// Names match exactly, including case. Box, quad, ship, asteroid and star ignore the detail level.
std::optional<MeshData> buildMesh(std::string_view id, MeshDetail detail) {
  // A share of the full count of segments, never so few that the shape stops reading.
  // Each step down halves the segments; an icosphere subdivision quadruples the triangles, so
  // it loses one subdivision a step.
  const int coarser = static_cast<int>(detail);
  // Relies on the enum counting up from Full = 0. cut(32, 8) gives 32, 16 and 8, while cut(16, 5)
  // gives 16, 8 and 5, where the floor replaces 4.
  const auto cut = [coarser](int full, int fewest) { return std::max(full >> coarser, fewest); };
  if (id == "sphere") return uvSphere(0.5f, cut(32, 8), cut(16, 5));
  // Gives 1280, 320 and 80 triangles. A fourth detail level would ask for no subdivisions and a
  // fifth would change nothing.
  if (id == "icosphere") return icosphere(0.5f, 3 - coarser);
  if (id == "box") return box(glm::vec3(1.0f));
  if (id == "capsule") return capsule(0.5f, 2.0f, cut(24, 8));
  if (id == "cylinder") return cylinder(0.5f, 0.5f, 2.0f, cut(24, 8));
  if (id == "cone") return cylinder(0.5f, 0.0f, 1.0f, cut(24, 8));
  if (id == "torus") return torus(0.4f, 0.1f, cut(32, 10), cut(12, 5));
  if (id == "ring") return ring(0.35f, 0.5f, 0.02f, cut(48, 12));
  if (id == "quad") return quad();
  if (id == "ship") return spaceship();
  // The seed is fixed, so every asteroid asked for by name has the same shape.
  if (id == "asteroid") return asteroid(1);
  if (id == "star") return collectibleStar();
  // A jelly's rim is most of its outline, so it keeps every segment until it is small. A rock
  // keeps all of its lumps: a coarser icosahedron would have only some, and the rock would shrink
  // on one side as it came near and changed detail.
  if (id == "jelly") return jelly(detail == MeshDetail::Low ? 12 : 24);
  if (id == "droid") return droid(cut(24, 8));
  // An unknown name is an ordinary result, not an error; MeshCache answers it by building the box
  // instead.
  return std::nullopt;
}

}  // namespace vx::screen
