// The script of placegen-view's page: the field of a list file in 3-D,
// from the data placegen-view embeds in the page (field_data.js), drawn
// with three.js (field_drawing.js). Bundled with the parts of three.js it uses into
// field.bundle.js by tools/build-page; the page carries the bundle.
//
// What is drawn: every derelict as a dot, and, where its placeholder (the
// glTF scene's flat pyramid pointed along its direction) is large enough
// on screen to be seen, as that placeholder instead, up to kMostShapes of
// them, the nearest first. A software renderer draws a million dots from
// one buffer in half a second but a million instanced shapes in many
// seconds: this level of detail keeps the first frame of any list quick.

import {
  AmbientLight,
  BufferAttribute,
  BufferGeometry,
  Color,
  DataTexture,
  DirectionalLight,
  Euler,
  InstancedMesh,
  LineBasicMaterial,
  LineSegments,
  Matrix4,
  MeshLambertMaterial,
  NearestFilter,
  OrthographicCamera,
  PerspectiveCamera,
  Points,
  Quaternion,
  RGBAFormat,
  Scene,
  ShaderMaterial,
  UnsignedByteType,
  Vector3,
  WebGLRenderer,
} from 'three';
import { OrbitControls } from 'three/examples/jsm/controls/OrbitControls.js';

import { createAxisLabels, placeAxisLabels } from './field_axes.js';
import { fragmentOf, numberTexts, readField, readFragment } from './field_data.js';
import { createLegend } from './field_legend.js';
import {
  boxEdges,
  dotFragmentShader,
  dotVertexShader,
  kLargestDot,
  markFragmentShader,
  markVertexShader,
  placeholderGeometry,
} from './field_drawing.js';

// A placeholder is drawn as a shape once it is this many pixels long on
// screen and kShapeOverDot times the dot (the head's dot, the SVG picture's
// size), so that a shape never looks smaller than the dots behind it.
const kShapeFromPixels = 8;
const kShapeOverDot = 2.5;
// At most this many shapes at once (each costs a software renderer about
// as much as seventy dots).
const kMostShapes = 16384;
// A click picks an object whose centre is this near, or within its shape.
const kPickPixels = 7;
// A press that moves less than this is a click, not a drag.
const kClickSlack = 4;
// The field of view of the camera, degrees.
const kFieldOfView = 35;
// The directions each named view looks from, and for the three plain
// views (drawn without perspective, as the picture's) the axes across and
// up the screen.
const kViews = {
  top: { from: [0, 1, 1e-6], across: 0, upward: 2 },
  front: { from: [0, 0, 1], across: 0, upward: 1 },
  side: { from: [-1, 0, 0], across: 2, upward: 1 },
  iso: { from: [0.75, 0.55, 1.1] },
};
const kViewKeys = { t: 'top', f: 'front', s: 'side', p: 'iso' };
const kNumberNames = ['X', 'Y', 'Z', 'First angle', 'Second angle'];

// ---- The page ------------------------------------------------------------

function showWithoutWebGL(field) {
  const note = document.getElementById('no-webgl');
  note.hidden = false;
  for (const id of ['buttons', 'legend', 'help']) document.getElementById(id).hidden = true;
  document.documentElement.dataset.ready = 'no-webgl';
  return note;
}

function createRenderer(field) {
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('webgl2', { antialias: field.count <= 50000, powerPreference: 'high-performance' });
  if (!context) return null;
  try {
    return new WebGLRenderer({ canvas, context, antialias: field.count <= 50000 });
  } catch (error) {
    return null;
  }
}

function start() {
  const field = readField();
  const { head, count, positions, types, angles } = field;
  field.typeOfName = new Map(head.types.map((type, i) => [type.name, i]));
  document.getElementById('title').textContent = head.title;

  const renderer = createRenderer(field);
  if (renderer === null) {
    showWithoutWebGL(field);
    return;
  }
  const view = document.getElementById('view');
  view.appendChild(renderer.domElement);
  renderer.setPixelRatio(window.devicePixelRatio || 1);
  renderer.setClearColor(0xffffff, 1);

  const state = readFragment(field, Object.keys(kViews));
  const scene = new Scene();
  // The perspective view's camera, and the plain views' one.
  const perspective = new PerspectiveCamera(kFieldOfView, 1, 1, 10);
  const orthographic = new OrthographicCamera(-1, 1, 1, -1, 1, 10);
  let camera = perspective;
  let plainHalfHeight = 1; // of the plain views' frustum, at zoom 1
  scene.add(perspective, orthographic);
  // Mostly even light, so that a shape shows its legend colour, and a
  // little from the camera to show its faces.
  // (three.js divides by pi what a light gives a Lambert surface.)
  scene.add(new AmbientLight(0xffffff, 0.65 * Math.PI));
  const light = new DirectionalLight(0xffffff, 0.45 * Math.PI);
  scene.add(light);
  scene.add(light.target);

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

  const markGeometry = new BufferGeometry();
  markGeometry.setAttribute('position', new BufferAttribute(new Float32Array(3), 3));
  const mark = new Points(markGeometry, new ShaderMaterial({
    uniforms: { pixelRatio: { value: renderer.getPixelRatio() } },
    vertexShader: markVertexShader,
    fragmentShader: markFragmentShader,
    depthTest: false,
  }));
  mark.renderOrder = 1;
  mark.frustumCulled = false;
  mark.visible = false;
  scene.add(mark);

  scene.add(new LineSegments(boxEdges(head.box), new LineBasicMaterial({ color: 0xb0b0b0 })));
  const tickLines = new LineSegments(new BufferGeometry(), new LineBasicMaterial({ color: 0x707070 }));
  scene.add(tickLines);

  const controls = new OrbitControls(camera, renderer.domElement);
  controls.zoomToCursor = true;
  controls.listenToKeyEvents(window);

  // How far the camera stands to frame the whole box.
  const boxSize = new Vector3(head.box[0][1] - head.box[0][0], head.box[1][1] - head.box[1][0], head.box[2][1] - head.box[2][0]);
  const boxMiddle = new Vector3((head.box[0][0] + head.box[0][1]) / 2, (head.box[1][0] + head.box[1][1]) / 2, (head.box[2][0] + head.box[2][1]) / 2);
  const radius = Math.max(boxSize.length() / 2, head.size * 2);

  function size() {
    return [view.clientWidth || window.innerWidth, view.clientHeight || window.innerHeight];
  }

  // The distance from which the camera sees the whole box.
  function framingDistance() {
    const [width, height] = size();
    const halfAngle = (kFieldOfView * Math.PI) / 360;
    // The narrower of the two extents of the view frames the sphere.
    const aspect = width / height;
    const narrowHalf = aspect < 1 ? Math.atan(Math.tan(halfAngle) * aspect) : halfAngle;
    return (radius / Math.sin(narrowHalf)) * 1.05;
  }

  // Screen pixels per unit at a depth before the camera.
  function pixelsPerUnit(depth) {
    const [, height] = size();
    if (camera.isOrthographicCamera) return (height * camera.zoom) / (camera.top - camera.bottom);
    return height / (2 * Math.tan((kFieldOfView * Math.PI) / 360) * depth);
  }

  function fitFrustum() {
    const [width, height] = size();
    perspective.aspect = width / height;
    orthographic.top = plainHalfHeight;
    orthographic.bottom = -plainHalfHeight;
    orthographic.left = (-plainHalfHeight * width) / height;
    orthographic.right = (plainHalfHeight * width) / height;
    perspective.updateProjectionMatrix();
    orthographic.updateProjectionMatrix();
  }

  // Looks at the target from a named view's direction at the scale the view
  // has (or, to frame the box, at its middle): the plain views without
  // perspective, framing the box's two axes they show.
  function lookFrom(name, framing) {
    const [width, height] = size();
    const scale = pixelsPerUnit(camera.position.distanceTo(controls.target));
    if (framing) controls.target.copy(boxMiddle);
    const view = kViews[name];
    const from = new Vector3(...view.from).normalize();
    if (view.across !== undefined) {
      const extent = (axis) => Math.max(head.box[axis][1] - head.box[axis][0], head.size * 4);
      // With room around for the labels, the title and the legend.
      plainHalfHeight = Math.max(extent(view.upward) / 2, ((extent(view.across) / 2) * height) / width) * 1.45;
      camera = orthographic;
      fitFrustum();
      orthographic.zoom = framing ? 1 : scale / ((height / 2) / plainHalfHeight);
      orthographic.position.copy(controls.target).addScaledVector(from, radius * 4);
    } else {
      camera = perspective;
      fitFrustum();
      const distance = framing ? framingDistance() : height / (2 * Math.tan((kFieldOfView * Math.PI) / 360) * scale);
      perspective.position.copy(controls.target).addScaledVector(from, distance);
    }
    camera.up.set(0, 1, 0);
    camera.lookAt(controls.target);
    camera.updateProjectionMatrix();
    controls.object = camera;
    controls.update();
  }

  // ---- Level of detail ----

  const matrix = new Matrix4();
  const viewMatrix = new Matrix4();
  const projection = new Matrix4();
  const shapeIndices = new Int32Array(Math.min(count, kMostShapes));
  let shapeCount = 0;

  // A placeholder's length on screen at depth, in pixels.
  function shapePixels(depth) {
    return head.size * pixelsPerUnit(depth);
  }

  // Every visible line's view depth, or nothing for those behind the camera
  // or hidden, passed to visit(index, depth, ndcX, ndcY).
  function forEachVisible(visit) {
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

  // ---- Axes ----

  const axisLabels = createAxisLabels(head, document.getElementById('labels'));

  const toScreen = (point) => {
    const [width, height] = size();
    const p = point.clone().project(camera);
    return { x: ((p.x + 1) / 2) * width, y: ((1 - p.y) / 2) * height, front: p.z < 1 };
  };

  function placeAxes() {
    const segments = placeAxisLabels(axisLabels, { head, camera, toScreen, boxMiddle, radius });
    tickLines.geometry.setAttribute('position', new BufferAttribute(segments, 3));
  }

  // ---- Rendering ----

  let framePending = false;
  let shapesStale = true;

  function render() {
    framePending = false;
    const distance = camera.position.distanceTo(controls.target);
    camera.near = camera.isOrthographicCamera ? distance / 100 : Math.max(distance / 200, radius / 1e6);
    camera.far = distance + radius * 4;
    camera.updateProjectionMatrix();
    dotUniforms.pixelsPerUnitAtOne.value = shapePixels(1);
    dotUniforms.plainLength.value = camera.isOrthographicCamera ? shapePixels(1) : 0;
    if (shapesStale) {
      chooseShapes();
      shapesStale = false;
    }
    light.position.copy(camera.position);
    light.target.position.copy(controls.target);
    light.target.updateMatrixWorld();
    placeAxes();
    renderer.render(scene, camera);
  }

  function requestFrame(reshape) {
    if (reshape) shapesStale = true;
    if (!framePending) {
      framePending = true;
      requestAnimationFrame(render);
    }
  }

  function resize() {
    const [width, height] = size();
    renderer.setSize(width, height);
    fitFrustum();
    requestFrame(true);
  }

  // ---- Selection ----

  const panel = document.getElementById('selection');

  function writeFragment() {
    const fragment = fragmentOf(field, state);
    const url = location.href.replace(/#.*$/, '') + fragment;
    try {
      history.replaceState(null, '', fragment === '' ? location.pathname + location.search : url);
    } catch (error) {
      // A page opened in a frame of another origin keeps its address.
    }
  }

  function showSelection() {
    const line = state.line;
    if (line === null || state.hidden.has(types[line - 1])) {
      mark.visible = false;
      panel.hidden = true;
      return;
    }
    const i = line - 1;
    markGeometry.attributes.position.array.set(positions.subarray(3 * i, 3 * i + 3));
    markGeometry.attributes.position.needsUpdate = true;
    mark.visible = true;
    const texts = numberTexts(field, i);
    const rows = [['Line', String(line)], ['Type', head.types[types[i]].name]];
    kNumberNames.forEach((name, k) => rows.push([name, texts[k] ?? '']));
    const table = document.createElement('table');
    for (const [name, value] of rows) {
      const row = table.insertRow();
      const th = document.createElement('th');
      th.textContent = name;
      row.appendChild(th);
      row.insertCell().textContent = value;
    }
    panel.replaceChildren(table);
    panel.hidden = false;
  }

  function select(line) {
    state.line = line !== null && Number.isInteger(line) && line >= 1 && line <= count ? line : null;
    showSelection();
    writeFragment();
    requestFrame(false);
  }

  // The line under a point of the page: the nearest one whose shape covers
  // it, else the one whose centre is nearest within kPickPixels.
  function lineAt(clientX, clientY) {
    const rect = renderer.domElement.getBoundingClientRect();
    const [width, height] = size();
    const x = clientX - rect.left;
    const y = clientY - rect.top;
    let covering = -1;
    let coveringDepth = Infinity;
    let nearest = -1;
    let nearestDistance = kPickPixels;
    forEachVisible((i, depth, ndcX, ndcY) => {
      const dx = ((ndcX + 1) / 2) * width - x;
      const dy = ((1 - ndcY) / 2) * height - y;
      const distance = Math.hypot(dx, dy);
      const half = shapedFlags[i] ? shapePixels(depth) * 0.35 : 0;
      if (distance <= half && depth < coveringDepth) {
        covering = i;
        coveringDepth = depth;
      } else if (distance < nearestDistance) {
        nearest = i;
        nearestDistance = distance;
      }
    });
    const index = covering >= 0 ? covering : nearest;
    return index >= 0 ? index + 1 : null;
  }

  function project(line) {
    if (!Number.isInteger(line) || line < 1 || line > count || state.hidden.has(types[line - 1])) return null;
    const i = line - 1;
    const point = new Vector3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
    camera.updateMatrixWorld();
    const depth = -point.clone().applyMatrix4(camera.matrixWorldInverse).z;
    if (depth <= camera.near || depth >= camera.far) return null;
    const p = toScreen(point);
    const rect = renderer.domElement.getBoundingClientRect();
    const [width, height] = size();
    if (p.x < 0 || p.y < 0 || p.x > width || p.y > height) return null;
    return [p.x + rect.left, p.y + rect.top];
  }

  // ---- The legend ----

  const legend = createLegend(head, document.getElementById('legend'), toggleTypes);

  function showHidden() {
    showTypes();
    legend.showHidden(state.hidden);
  }

  // Hides the types of typeList, or shows them where all are hidden.
  function toggleTypes(typeList) {
    const hide = !typeList.every((t) => state.hidden.has(t));
    for (const t of typeList) {
      if (hide) state.hidden.add(t);
      else state.hidden.delete(t);
    }
    showHidden();
    showSelection();
    writeFragment();
    requestFrame(true);
  }

  showHidden();

  // ---- Input ----

  // A named view (null: the reset, the whole box from the perspective
  // view's direction).
  function setView(name) {
    state.view = name;
    lookFrom(name ?? 'iso', name === null);
    writeFragment();
    requestFrame(true);
  }

  controls.addEventListener('start', () => {
    if (state.view !== null) {
      state.view = null;
      writeFragment();
    }
  });
  controls.addEventListener('change', () => requestFrame(false));
  controls.addEventListener('end', () => requestFrame(true));
  let wheelTimer = 0;
  renderer.domElement.addEventListener('wheel', () => {
    clearTimeout(wheelTimer);
    wheelTimer = setTimeout(() => requestFrame(true), 150);
    if (state.view !== null) {
      state.view = null;
      writeFragment();
    }
  }, { passive: true });

  let press = null;
  renderer.domElement.addEventListener('pointerdown', (event) => {
    press = event.isPrimary ? { x: event.clientX, y: event.clientY } : null;
  });
  renderer.domElement.addEventListener('pointerup', (event) => {
    if (press === null || !event.isPrimary) return;
    const moved = Math.hypot(event.clientX - press.x, event.clientY - press.y);
    press = null;
    if (moved <= kClickSlack) select(lineAt(event.clientX, event.clientY));
  });

  for (const button of document.querySelectorAll('#buttons button')) {
    button.addEventListener('click', () => setView(button.dataset.view || null));
  }

  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key.toLowerCase();
    if (key in kViewKeys) setView(kViewKeys[key]);
    else if (key === 'r' || event.key === 'Home') setView(null);
    else if (event.key === 'Escape') select(null);
  });

  window.addEventListener('hashchange', () => {
    const next = readFragment(field, Object.keys(kViews));
    state.hidden = next.hidden;
    state.line = next.line;
    if (next.view !== null && next.view !== state.view) lookFrom(next.view, false);
    state.view = next.view;
    showHidden();
    showSelection();
    requestFrame(true);
  });
  window.addEventListener('resize', resize);

  // ---- The first frame ----

  resize();
  lookFrom(state.view ?? 'iso', true);
  showSelection();
  writeFragment();
  render();
  // The frame is drawn once its pixels can be read.
  const context = renderer.getContext();
  context.readPixels(0, 0, 1, 1, context.RGBA, context.UNSIGNED_BYTE, new Uint8Array(4));

  window.placegenView = {
    project,
    direction,
    select(line) {
      select(line);
      render();
    },
    // Turns the camera about the target by degrees and draws the frame;
    // the milliseconds the frame took (the benchmark's orbit).
    orbit(degrees) {
      const began = performance.now();
      const offset = camera.position.clone().sub(controls.target);
      offset.applyAxisAngle(camera.up, (degrees * Math.PI) / 180);
      camera.position.copy(controls.target).add(offset);
      camera.lookAt(controls.target);
      render();
      context.readPixels(0, 0, 1, 1, context.RGBA, context.UNSIGNED_BYTE, new Uint8Array(4));
      return performance.now() - began;
    },
    shapes: () => shapeCount,
  };
  document.documentElement.dataset.ready = String(Math.round(performance.now()));
}

start();
