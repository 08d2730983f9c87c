// How a derelict's two angles turn it in the scene. Its own axes start as
// the scene's (X, Y up, Z); the first angle h (degrees) turns its +X toward
// +Z about the Y axis, a heading, and the second angle p then tilts it
// toward +Y, a pitch, so that its +X ends pointing along
//   d = (cos p cos h, sin p, cos p sin h).
// A turn about +Y by a takes +X toward -Z (right-handed), so the heading is
// a turn about Y by -h; the pitch is a turn about the object's own +Z by +p,
// applied first. As unit quaternions (x, y, z, w):
//   q = qY(-h) * qZ(p)
//     = (-sin(h/2) sin(p/2), -sin(h/2) cos(p/2), cos(h/2) sin(p/2), cos(h/2) cos(p/2)).
#pragma once

namespace placegen::view {

struct Quaternion {
  double x = 0;
  double y = 0;
  double z = 0;
  double w = 1;
};

Quaternion headingPitchRotation(double firstAngleDegrees, double secondAngleDegrees);

}  // namespace placegen::view
