#include "view/scene/placeholder.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace placegen::view {

namespace {

// The shape at length 1: a flat pyramid, its tip on +X and its base a
// rectangle wider along Z than high along Y, so that both the heading and
// the tilt show.
constexpr double kTipX = 0.5;
constexpr double kBaseX = -0.5;
constexpr double kHalfHeight = 0.12;
constexpr double kHalfWidth = 0.3;

using Vector = std::array<double, 3>;

Vector minus(const Vector& a, const Vector& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vector cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

Placeholder placeholderOfLength(double length) {
  const std::array<Vector, 5> corners = {{{kTipX, 0, 0},
                                          {kBaseX, kHalfHeight, kHalfWidth},
                                          {kBaseX, kHalfHeight, -kHalfWidth},
                                          {kBaseX, -kHalfHeight, -kHalfWidth},
                                          {kBaseX, -kHalfHeight, kHalfWidth}}};
  constexpr std::array<std::array<std::size_t, 3>, 6> kFaces = {
      {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {1, 3, 2}, {1, 4, 3}}};
  Vector middle{};
  for (const Vector& corner : corners) {
    for (std::size_t i = 0; i < 3; ++i)
      middle[i] += corner[i] / static_cast<double>(corners.size());
  }
  Placeholder shape;
  for (const auto& face : kFaces) {
    std::array<Vector, 3> points = {corners[face[0]], corners[face[1]], corners[face[2]]};
    Vector normal = cross(minus(points[1], points[0]), minus(points[2], points[0]));
    // Turned to face away from the middle, whichever way the corners came.
    if (dot(normal, minus(points[0], middle)) < 0) {
      std::swap(points[1], points[2]);
      normal = {-normal[0], -normal[1], -normal[2]};
    }
    const double size = std::sqrt(dot(normal, normal));
    for (const Vector& point : points) {
      shape.positions.push_back({static_cast<float>(point[0] * length),
                                 static_cast<float>(point[1] * length),
                                 static_cast<float>(point[2] * length)});
      // Adding zero turns minus zero into zero.
      shape.normals.push_back({static_cast<float>(normal[0] / size + 0.0),
                               static_cast<float>(normal[1] / size + 0.0),
                               static_cast<float>(normal[2] / size + 0.0)});
    }
  }
  return shape;
}

}  // namespace placegen::view
