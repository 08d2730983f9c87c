#include "view/scene/scene_rotation.h"

#include <cmath>
#include <numbers>

namespace placegen::view {

namespace {

// Half an angle in radians. The angle is first brought within a full turn,
// where a double keeps it exact, so that large angles (1E+07 degrees) turn
// as far as the file says.
double halfRadians(double degrees) {
  return std::fmod(degrees, 360.0) * std::numbers::pi / 360.0;
}

}  // namespace

Quaternion headingPitchRotation(double firstAngleDegrees, double secondAngleDegrees) {
  const double h = halfRadians(firstAngleDegrees);
  const double p = halfRadians(secondAngleDegrees);
  const double sh = std::sin(h);
  const double ch = std::cos(h);
  const double sp = std::sin(p);
  const double cp = std::cos(p);
  return {-sh * sp, -sh * cp, ch * sp, ch * cp};
}

}  // namespace placegen::view
