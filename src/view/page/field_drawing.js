// What the page draws with: the dots' and the mark's shaders, the glTF
// scene's placeholder as a geometry, and the frame of the axes' box.

import { BufferAttribute, BufferGeometry, Vector3 } from 'three';

// Dots are at most this many pixels across.
export const kLargestDot = 8;
// The placeholder at length 1, as in the glTF scene: its tip on +X, its
// base a rectangle wider along Z than high along Y.
const kTipX = 0.5;
const kBaseX = -0.5;
const kHalfHeight = 0.12;
const kHalfWidth = 0.3;

export const dotVertexShader = `
attribute float typeIndex;
attribute float shaped;
uniform sampler2D typeTable;
uniform vec2 typeTableSize;
uniform float pixelsPerUnitAtOne;
uniform float plainLength;
uniform float pixelRatio;
uniform float smallestDot;
varying vec3 vColour;
void main() {
  vec2 cell = vec2(mod(typeIndex, typeTableSize.x), floor(typeIndex / typeTableSize.x));
  vec4 entry = texture2D(typeTable, (cell + 0.5) / typeTableSize);
  vec4 viewPosition = modelViewMatrix * vec4(position, 1.0);
  gl_Position = projectionMatrix * viewPosition;
  if (entry.a < 0.5 || shaped > 0.5) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
  float length = plainLength > 0.0 ? plainLength : pixelsPerUnitAtOne / max(-viewPosition.z, 1e-30);
  gl_PointSize = clamp(length / 3.0, smallestDot, ${kLargestDot.toFixed(1)}) * pixelRatio;
  vColour = entry.rgb;
}`;

// The colours are sRGB already, as the legend's: written as they are.
export const dotFragmentShader = `
varying vec3 vColour;
void main() {
  vec2 offset = gl_PointCoord - vec2(0.5);
  if (dot(offset, offset) > 0.25) discard;
  gl_FragColor = vec4(vColour, 1.0);
}`;

export const markVertexShader = `
uniform float pixelRatio;
void main() {
  gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
  gl_PointSize = 26.0 * pixelRatio;
}`;

// Two rings, dark within light, seen on any colour.
export const markFragmentShader = `
void main() {
  float r = length(gl_PointCoord - vec2(0.5)) * 26.0;
  if (r > 12.5 || r < 7.5) discard;
  gl_FragColor = r > 10.0 ? vec4(1.0) : vec4(0.0, 0.0, 0.0, 1.0);
}`;

export function placeholderGeometry(length) {
  const corners = [
    [kTipX, 0, 0],
    [kBaseX, kHalfHeight, kHalfWidth],
    [kBaseX, kHalfHeight, -kHalfWidth],
    [kBaseX, -kHalfHeight, -kHalfWidth],
    [kBaseX, -kHalfHeight, kHalfWidth],
  ];
  const faces = [
    [0, 1, 2],
    [0, 2, 3],
    [0, 3, 4],
    [0, 4, 1],
    [1, 3, 2],
    [1, 4, 3],
  ];
  const middle = new Vector3(-0.3, 0, 0);
  const positions = [];
  for (const face of faces) {
    let [a, b, c] = face.map((i) => new Vector3(...corners[i]));
    const normal = new Vector3().crossVectors(b.clone().sub(a), c.clone().sub(a));
    if (normal.dot(a.clone().sub(middle)) < 0) [b, c] = [c, b];
    for (const point of [a, b, c]) positions.push(point.x * length, point.y * length, point.z * length);
  }
  const geometry = new BufferGeometry();
  geometry.setAttribute('position', new BufferAttribute(new Float32Array(positions), 3));
  geometry.computeVertexNormals();
  return geometry;
}

// The twelve edges of the axes' box, relative to the centre.
export function boxEdges(box) {
  const points = [];
  const corner = (i) => [box[0][i & 1], box[1][(i >> 1) & 1], box[2][(i >> 2) & 1]];
  for (let i = 0; i < 8; ++i) {
    for (const bit of [1, 2, 4]) {
      if ((i & bit) === 0) points.push(...corner(i), ...corner(i | bit));
    }
  }
  const geometry = new BufferGeometry();
  geometry.setAttribute('position', new BufferAttribute(new Float32Array(points), 3));
  return geometry;
}
