// The script of placegen-view's page: the field of a list file in 3-D,
// from the data placegen-view embeds in the page (field_data.js), drawn
// with three.js (field_drawing.js). Bundled with the parts of three.js it uses into
// field.bundle.js by tools/build-page; the page carries the bundle.
//
// What is drawn: every derelict as a dot, and, where its placeholder (the
// glTF scene's flat pyramid pointed along its direction) is large enough
// on screen to be seen, as that placeholder instead (field_detail.js). A
// software renderer draws a million dots from one buffer in half a second
// but a million instanced shapes in many seconds: this level of detail
// keeps the first frame of any list quick. This file puts the page
// together: the renderer, the light, the box and its axes
// (field_axes.js), the frames, the legend (field_legend.js) and the
// input; the camera and its named views are in field_camera.js, the
// selection and its panel in field_selection.js.

import {
  AmbientLight,
  BufferAttribute,
  BufferGeometry,
  DirectionalLight,
  LineBasicMaterial,
  LineSegments,
  Scene,
  WebGLRenderer,
} from 'three';

import { createAxisLabels, placeAxisLabels } from './field_axes.js';
import { createCamera, kViewKeys, kViews } from './field_camera.js';
import { readField, readFragment, writeFragment } from './field_data.js';
import { createDetail } from './field_detail.js';
import { boxEdges } from './field_drawing.js';
import { createLegend } from './field_legend.js';
import { createSelection } from './field_selection.js';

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
  const { head } = field;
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
  const eye = createCamera(head, scene, renderer, view);
  const { controls, radius } = eye;
  // Mostly even light, so that a shape shows its legend colour, and a
  // little from the camera to show its faces.
  // (three.js divides by pi what a light gives a Lambert surface.)
  scene.add(new AmbientLight(0xffffff, 0.65 * Math.PI));
  const light = new DirectionalLight(0xffffff, 0.45 * Math.PI);
  scene.add(light);
  scene.add(light.target);

  const detail = createDetail(field, state, scene, renderer, eye);
  const selection = createSelection(field, state, scene, renderer, eye, detail, () => requestFrame(false));

  scene.add(new LineSegments(boxEdges(head.box), new LineBasicMaterial({ color: 0xb0b0b0 })));
  const tickLines = new LineSegments(new BufferGeometry(), new LineBasicMaterial({ color: 0x707070 }));
  scene.add(tickLines);

  // ---- Axes ----

  const axisLabels = createAxisLabels(head, document.getElementById('labels'));

  function placeAxes() {
    const segments = placeAxisLabels(axisLabels, { head, camera: eye.camera, toScreen: eye.toScreen, boxMiddle: eye.boxMiddle, radius });
    tickLines.geometry.setAttribute('position', new BufferAttribute(segments, 3));
  }

  // ---- Rendering ----

  let framePending = false;
  let shapesStale = true;

  function render() {
    framePending = false;
    const camera = eye.camera;
    const distance = camera.position.distanceTo(controls.target);
    camera.near = camera.isOrthographicCamera ? distance / 100 : Math.max(distance / 200, radius / 1e6);
    camera.far = distance + radius * 4;
    camera.updateProjectionMatrix();
    detail.dotUniforms.pixelsPerUnitAtOne.value = detail.shapePixels(1);
    detail.dotUniforms.plainLength.value = camera.isOrthographicCamera ? detail.shapePixels(1) : 0;
    if (shapesStale) {
      detail.chooseShapes();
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

  // The title wraps before it would run under the legend.
  function keepTitleBesideLegend() {
    const title = document.getElementById('title');
    const legendBox = document.getElementById('legend').getBoundingClientRect();
    title.style.maxWidth = `${Math.max(120, legendBox.left - title.getBoundingClientRect().left - 16)}px`;
  }

  function resize() {
    const [width, height] = eye.size();
    renderer.setSize(width, height);
    eye.fitFrustum();
    keepTitleBesideLegend();
    requestFrame(true);
  }

  // ---- The legend ----

  const legend = createLegend(head, document.getElementById('legend'), toggleTypes);
  keepTitleBesideLegend();

  function showHidden() {
    detail.showTypes();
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
    selection.showSelection();
    writeFragment(field, state);
    requestFrame(true);
  }

  showHidden();

  // ---- Input ----

  // A named view (null: the reset, the whole box from the perspective
  // view's direction).
  function setView(name) {
    state.view = name;
    eye.lookFrom(name ?? 'iso', name === null);
    writeFragment(field, state);
    requestFrame(true);
  }

  controls.addEventListener('start', () => {
    if (state.view !== null) {
      state.view = null;
      writeFragment(field, state);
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
      writeFragment(field, state);
    }
  }, { passive: true });

  for (const button of document.querySelectorAll('#buttons button')) {
    button.addEventListener('click', () => setView(button.dataset.view || null));
  }

  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key.toLowerCase();
    if (key in kViewKeys) setView(kViewKeys[key]);
    else if (key === 'r' || event.key === 'Home') setView(null);
    else if (event.key === 'Escape') selection.select(null);
  });

  window.addEventListener('hashchange', () => {
    const next = readFragment(field, Object.keys(kViews));
    state.hidden = next.hidden;
    state.line = next.line;
    if (next.view !== null && next.view !== state.view) eye.lookFrom(next.view, false);
    state.view = next.view;
    showHidden();
    selection.showSelection();
    requestFrame(true);
  });
  window.addEventListener('resize', resize);

  // ---- The first frame ----

  resize();
  eye.lookFrom(state.view ?? 'iso', true);
  selection.showSelection();
  writeFragment(field, state);
  render();
  // The frame is drawn once its pixels can be read.
  const context = renderer.getContext();
  context.readPixels(0, 0, 1, 1, context.RGBA, context.UNSIGNED_BYTE, new Uint8Array(4));

  window.placegenView = {
    project: selection.project,
    direction: detail.direction,
    select(line) {
      selection.select(line);
      render();
    },
    // Turns the camera about the target by degrees and draws the frame;
    // the milliseconds the frame took (the benchmark's orbit).
    orbit(degrees) {
      const began = performance.now();
      const camera = eye.camera;
      const offset = camera.position.clone().sub(controls.target);
      offset.applyAxisAngle(camera.up, (degrees * Math.PI) / 180);
      camera.position.copy(controls.target).add(offset);
      camera.lookAt(controls.target);
      render();
      context.readPixels(0, 0, 1, 1, context.RGBA, context.UNSIGNED_BYTE, new Uint8Array(4));
      return performance.now() - began;
    },
    shapes: detail.shapeCount,
  };
  document.documentElement.dataset.ready = String(Math.round(performance.now()));
}

start();
