// The level of detail: every line as a dot, drawn from one buffer with
// each type's colour and whether it shows in a small table, and, where
// its placeholder is large enough on screen to be seen, as that shape
// instead, up to kMostShapes of them, the nearest first.

import {
  BufferAttribute,
  BufferGeometry,
  Color,
  DataTexture,
  Euler,
  InstancedMesh,
  Matrix4,
  MeshLambertMaterial,
  NearestFilter,
  Points,
  Quaternion,
  RGBAFormat,
  ShaderMaterial,
  UnsignedByteType,
  Vector3,
} from 'three';

import { dotFragmentShader, dotVertexShader, kLargestDot, placeholderGeometry } from './field_drawing.js';

// A placeholder is drawn as a shape once it is this many pixels long on
// screen and kShapeOverDot times the dot (the head's dot, the SVG picture's
// size), so that a shape never looks smaller than the dots behind it.
const kShapeFromPixels = 8;
const kShapeOverDot = 2.5;
// At most this many shapes at once (each costs a software renderer about
// as much as seventy dots).
const kMostShapes = 16384;

// The dots and the shapes of field, added to scene; state says which
// types are hidden, eye (field_camera.js) holds the camera.
export function createDetail(field, state, scene, renderer, eye) {
  const { head, count, positions, types, angles } = field;

  // Each type's colour and whether it shows, for the dots' shader.
  const typeCount = Math.max(head.types.length, 1);
  const tableWidth = Math.min(typeCount, 2048);
  const tableHeight = Math.ceil(typeCount / tableWidth);
  const typeTableBytes = new Uint8Array(tableWidth * tableHeight * 4);
  const typeColours = head.types.map((type) => new Color(type.colour));
  head.types.forEach((type, i) => {
    const hex = parseInt(type.colour.slice(1), 16);
    typeTableBytes.set([hex >> 16, (hex >> 8) & 255, hex & 255, 255], i * 4);
  });
  const typeTable = new DataTexture(typeTableBytes, tableWidth, tableHeight, RGBAFormat, UnsignedByteType);
  typeTable.magFilter = NearestFilter;
  typeTable.minFilter = NearestFilter;
  typeTable.needsUpdate = true;
  // The table's alpha says whether a type shows.
  function showTypes() {
    head.types.forEach((type, i) => {
      typeTableBytes[i * 4 + 3] = state.hidden.has(i) ? 0 : 255;
    });
    typeTable.needsUpdate = true;
  }

  const dotGeometry = new BufferGeometry();
  dotGeometry.setAttribute('position', new BufferAttribute(positions, 3));
  dotGeometry.setAttribute('typeIndex', new BufferAttribute(types instanceof Uint32Array ? Float32Array.from(types) : types, 1));
  const shapedFlags = new Uint8Array(count);
  const shapedAttribute = new BufferAttribute(shapedFlags, 1);
  dotGeometry.setAttribute('shaped', shapedAttribute);
  const dotUniforms = {
    typeTable: { value: typeTable },
    typeTableSize: { value: [tableWidth, tableHeight] },
    pixelsPerUnitAtOne: { value: 1 },
    plainLength: { value: 0 },
    pixelRatio: { value: renderer.getPixelRatio() },
    smallestDot: { value: Math.min(head.dot, kLargestDot) },
  };
  const dots = new Points(dotGeometry, new ShaderMaterial({ uniforms: dotUniforms, vertexShader: dotVertexShader, fragmentShader: dotFragmentShader }));
  dots.frustumCulled = false;
  scene.add(dots);

  const shapes = new InstancedMesh(placeholderGeometry(head), new MeshLambertMaterial(), Math.min(count, kMostShapes) || 1);
  shapes.count = 0;
  shapes.frustumCulled = false;
  scene.add(shapes);

  const matrix = new Matrix4();
  const viewMatrix = new Matrix4();
  const projection = new Matrix4();
  const shapeIndices = new Int32Array(Math.min(count, kMostShapes));
  let shapeCount = 0;

  // A placeholder's length on screen at depth, in pixels.
  function shapePixels(depth) {
    return head.size * eye.pixelsPerUnit(depth);
  }

  // Every visible line's view depth, or nothing for those behind the camera
  // or hidden, passed to visit(index, depth, ndcX, ndcY).
  function forEachVisible(visit) {
    const camera = eye.camera;
    camera.updateMatrixWorld();
    viewMatrix.copy(camera.matrixWorldInverse);
    projection.multiplyMatrices(camera.projectionMatrix, viewMatrix);
    const m = projection.elements;
    const v = viewMatrix.elements;
    for (let i = 0; i < count; ++i) {
      if (state.hidden.has(types[i])) continue;
      const x = positions[3 * i];
      const y = positions[3 * i + 1];
      const z = positions[3 * i + 2];
      const depth = -(v[2] * x + v[6] * y + v[10] * z + v[14]);
      if (depth <= camera.near) continue;
      const w = m[3] * x + m[7] * y + m[11] * z + m[15];
      const ndcX = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
      const ndcY = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
      visit(i, depth, ndcX, ndcY);
    }
  }

  // How the line's placeholder is turned, as the scene turns it: the
  // heading turns +X toward +Z about Y, then the pitch tilts it toward +Y,
  // a turn about Y by -heading after one about Z by pitch.
  const quaternion = new Quaternion();
  const euler = new Euler();
  const angleStep = (2 * Math.PI) / 16777216;
  const angleOf = (at) => (angles[at] | (angles[at + 1] << 8) | (angles[at + 2] << 16)) * angleStep;
  function turnOf(i) {
    euler.set(0, -angleOf(6 * i), angleOf(6 * i + 3), 'YZX');
    return quaternion.setFromEuler(euler);
  }

  // The unit vector the line's placeholder points along (its own +X).
  function direction(line) {
    if (!Number.isInteger(line) || line < 1 || line > count) return null;
    return new Vector3(1, 0, 0).applyQuaternion(turnOf(line - 1)).toArray();
  }

  // Chooses which lines are drawn as shapes: those on screen whose shape
  // outgrows the dot, the nearest kMostShapes of them.
  function chooseShapes() {
    const threshold = Math.max(kShapeFromPixels, head.dot * kShapeOverDot);
    const margin = 1.05;
    const inRange = [];
    const depths = [];
    forEachVisible((i, depth, ndcX, ndcY) => {
      if (Math.abs(ndcX) > margin || Math.abs(ndcY) > margin || shapePixels(depth) < threshold) return;
      inRange.push(i);
      depths.push(depth);
    });
    let limit = Infinity;
    if (inRange.length > kMostShapes) limit = Float64Array.from(depths).sort()[kMostShapes - 1];
    for (let k = 0; k < shapeCount; ++k) shapedFlags[shapeIndices[k]] = 0;
    shapeCount = 0;
    const position = new Vector3();
    const unit = new Vector3(1, 1, 1);
    for (let k = 0; k < inRange.length && shapeCount < kMostShapes; ++k) {
      if (depths[k] > limit) continue;
      const i = inRange[k];
      const x = positions[3 * i];
      const y = positions[3 * i + 1];
      const z = positions[3 * i + 2];
      matrix.compose(position.set(x, y, z), turnOf(i), unit);
      shapes.setMatrixAt(shapeCount, matrix);
      shapes.setColorAt(shapeCount, typeColours[types[i]]);
      shapeIndices[shapeCount++] = i;
      shapedFlags[i] = 1;
    }
    shapes.count = shapeCount;
    shapes.instanceMatrix.needsUpdate = true;
    if (shapes.instanceColor) shapes.instanceColor.needsUpdate = true;
    shapedAttribute.needsUpdate = true;
  }

  return {
    dotUniforms,
    shapedFlags,
    showTypes,
    shapePixels,
    forEachVisible,
    direction,
    chooseShapes,
    shapeCount: () => shapeCount,
  };
}
