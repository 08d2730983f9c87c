#include "view/scene/scene_rotation.h"

#include <cmath>
#include <numbers>

namespace placegen::view {

namespace {

struct SineCosine {
  double sine = 0;
  double cosine = 1;
};

// 1 / n! for the series below, worked out by the compiler.
constexpr double inverseFactorial(int n) {
  double product = 1;
  for (int k = 2; k <= n; ++k) product *= k;
  return 1 / product;
}

// The sine and cosine of x radians, |x| <= pi/4, by their Taylor series to
// x^17 and x^18, whose next terms are below 1E-19 there: additions and
// multiplications alone, which IEEE 754 rounds the same way everywhere,
// where the C library's sin and cos differ from system to system in the
// last bit.
SineCosine seriesSineCosine(double x) {
  const double square = x * x;
  double sine = inverseFactorial(17);
  double cosine = -inverseFactorial(18);
  for (int n = 15; n >= 1; n -= 2) {
    const double sign = (n / 2) % 2 == 0 ? 1 : -1;
    sine = sign * inverseFactorial(n) + square * sine;
    cosine = -sign * inverseFactorial(n + 1) + square * cosine;
  }
  return {sine * x, 1 + square * cosine};
}

// The sine and cosine of an angle in degrees, |degrees| < 180, the same on
// every system. The angle is split into a multiple of 90 degrees and a rest
// of at most 45, a subtraction that is exact; a rest of 0 gives 0 and 1
// exactly, so multiples of 90 degrees have exact sines and cosines, and one
// of 45 takes the square root of 1/2, which IEEE 754 rounds correctly.
SineCosine sineCosineOfDegrees(double degrees) {
  const double quarters = std::nearbyint(degrees / 90);
  const double rest = degrees - 90 * quarters;
  SineCosine r;
  if (std::abs(rest) == 45) {
    r = {std::copysign(std::sqrt(0.5), rest), std::sqrt(0.5)};
  } else if (rest != 0) {
    r = seriesSineCosine(rest * (std::numbers::pi / 180));
  }
  // Adding zero turns minus zero into zero.
  switch (static_cast<int>(quarters)) {
    case 1:
      return {r.cosine, -r.sine + 0.0};
    case -1:
      return {-r.cosine + 0.0, r.sine};
    case 2:
    case -2:
      return {-r.sine + 0.0, -r.cosine};
    default:
      return r;
  }
}

// Half an angle: the angle is first brought within a full turn, where a
// double keeps it exact, so that large angles (1E+07 degrees) turn as far
// as the file says; halving it is exact too.
SineCosine halfAngle(double degrees) {
  return sineCosineOfDegrees(std::fmod(degrees, 360.0) / 2);
}

}  // namespace

Quaternion headingPitchRotation(double firstAngleDegrees, double secondAngleDegrees) {
  const SineCosine h = halfAngle(firstAngleDegrees);
  const SineCosine p = halfAngle(secondAngleDegrees);
  // Adding zero turns a product's minus zero into zero.
  return {-h.sine * p.sine + 0.0, -h.sine * p.cosine + 0.0, h.cosine * p.sine + 0.0,
          h.cosine * p.cosine + 0.0};
}

}  // namespace placegen::view
