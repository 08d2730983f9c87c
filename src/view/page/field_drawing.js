// What the page draws with: the dots' and the mark's shaders, the glTF
// scene's placeholder as a geometry, and the frame of the axes' box.

import { BufferAttribute, BufferGeometry } from 'three';

// Dots are at most this many pixels across.
export const kLargestDot = 8;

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

// The glTF scene's placeholder, as placegen-view gives it in the head:
// its triangles' corners and their normals, at the field's length.
export function placeholderGeometry(head) {
  const geometry = new BufferGeometry();
  geometry.setAttribute('position', new BufferAttribute(new Float32Array(head.shape), 3));
  geometry.setAttribute('normal', new BufferAttribute(new Float32Array(head.normals), 3));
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
