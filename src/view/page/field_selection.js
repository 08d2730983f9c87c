// The selection: a click on the view picks the line under it, which a
// mark shows in place and a panel shows in full (its line, type and five
// numbers as the file writes them); and where a line is on screen, for
// the page's callers.

import { BufferGeometry, BufferAttribute, Points, ShaderMaterial, Vector3 } from 'three';

import { numberTexts, writeFragment } from './field_data.js';
import { markFragmentShader, markVertexShader } from './field_drawing.js';

// A click picks an object whose centre is this near, or within its shape.
const kPickPixels = 7;
// A press that moves less than this is a click, not a drag.
const kClickSlack = 4;
const kNumberNames = ['X', 'Y', 'Z', 'First angle', 'Second angle'];

// The mark, added to scene, and the panel (the element #selection) of the
// selected line, state.line; eye (field_camera.js) holds the camera,
// detail (field_detail.js) the shapes; redraw() asks for a frame.
export function createSelection(field, state, scene, renderer, eye, detail, redraw) {
  const { head, count, positions, types } = field;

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

  const panel = document.getElementById('selection');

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
    writeFragment(field, state);
    redraw();
  }

  // The line under a point of the page: the nearest one whose shape covers
  // it, else the one whose centre is nearest within kPickPixels.
  function lineAt(clientX, clientY) {
    const rect = renderer.domElement.getBoundingClientRect();
    const [width, height] = eye.size();
    const x = clientX - rect.left;
    const y = clientY - rect.top;
    let covering = -1;
    let coveringDepth = Infinity;
    let nearest = -1;
    let nearestDistance = kPickPixels;
    detail.forEachVisible((i, depth, ndcX, ndcY) => {
      const dx = ((ndcX + 1) / 2) * width - x;
      const dy = ((1 - ndcY) / 2) * height - y;
      const distance = Math.hypot(dx, dy);
      const half = detail.shapedFlags[i] ? detail.shapePixels(depth) * 0.35 : 0;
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

  // Where the line is on the page, or null where it is hidden or off the
  // view.
  function project(line) {
    if (!Number.isInteger(line) || line < 1 || line > count || state.hidden.has(types[line - 1])) return null;
    const i = line - 1;
    const camera = eye.camera;
    const point = new Vector3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
    camera.updateMatrixWorld();
    const depth = -point.clone().applyMatrix4(camera.matrixWorldInverse).z;
    if (depth <= camera.near || depth >= camera.far) return null;
    const p = eye.toScreen(point);
    const rect = renderer.domElement.getBoundingClientRect();
    const [width, height] = eye.size();
    if (p.x < 0 || p.y < 0 || p.x > width || p.y > height) return null;
    return [p.x + rect.left, p.y + rect.top];
  }

  // A click (a press and release of the primary pointer that hardly
  // moves) selects the line under it, or none.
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

  return { showSelection, select, project };
}
