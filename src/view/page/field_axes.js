// The axes: a label for each tick and each axis's name, laid over the
// view, along the outer edges of the box on screen.

import { Vector3 } from 'three';

// Labels stand this many pixels off their edge; names farther.
const kTickLabelGap = 15;
const kNameGap = 36;
// An axis is labelled only where its edge is this many pixels long.
const kShortestLabelledEdge = 40;
// The width of a label's character, for spacing them, in pixels.
const kLabelCharacterWidth = 7;

// The label elements of every axis's ticks and of its name, in layer.
export function createAxisLabels(head, layer) {
  return head.axes.map((axis, a) => {
    const ticks = axis.ticks.map(([value, text]) => {
      const element = document.createElement('div');
      element.className = 'tick';
      element.textContent = text;
      layer.appendChild(element);
      return { value, element };
    });
    const name = document.createElement('div');
    name.className = 'axis-name';
    name.textContent = axis.name;
    layer.appendChild(name);
    return { axis: a, ticks, name };
  });
}

// Of the four edges of the box along axis a, the one farthest from the
// box's middle on screen, below the box where the edges lie across the
// screen and left of it where they run up and down.
function outerEdge(a, view, middle) {
  const { head, toScreen } = view;
  const others = [0, 1, 2].filter((k) => k !== a);
  let best = null;
  for (const low0 of [0, 1]) {
    for (const low1 of [0, 1]) {
      const start = new Vector3();
      start.setComponent(others[0], head.box[others[0]][low0]);
      start.setComponent(others[1], head.box[others[1]][low1]);
      start.setComponent(a, head.box[a][0]);
      const end = start.clone().setComponent(a, head.box[a][1]);
      const s = toScreen(start);
      const e = toScreen(end);
      const along = { x: e.x - s.x, y: e.y - s.y };
      const length = Math.hypot(along.x, along.y) || 1;
      // The edge's normal on screen, turned away from the middle.
      let normal = { x: -along.y / length, y: along.x / length };
      let distance = (s.x - middle.x) * normal.x + (s.y - middle.y) * normal.y;
      if (distance < 0) {
        normal = { x: -normal.x, y: -normal.y };
        distance = -distance;
      }
      const across = Math.abs(along.x) >= Math.abs(along.y);
      const preferred = across ? normal.y : -normal.x;
      const score = distance * (1 + 0.25 * preferred);
      if (best === null || score > best.score) best = { score, start, s, e, normal, others };
    }
  }
  return best;
}

// Places every label for the view ({ head, camera, toScreen, boxMiddle,
// radius }): an axis seen end-on, or too short on screen, is not
// labelled, and only every so many ticks where they would crowd. Returns
// the tick marks' line segments.
export function placeAxisLabels(axisLabels, view) {
  const { head, camera, toScreen, boxMiddle, radius } = view;
  const middle = toScreen(boxMiddle);
  const segments = [];
  const looking = new Vector3();
  camera.getWorldDirection(looking);
  for (const labels of axisLabels) {
    const a = labels.axis;
    const edge = outerEdge(a, view, middle);
    const screenLength = Math.hypot(edge.e.x - edge.s.x, edge.e.y - edge.s.y);
    const span = head.box[a][1] - head.box[a][0];
    const endOn = Math.abs(looking.getComponent(a)) > 0.9;
    const shown = !endOn && screenLength > kShortestLabelledEdge && edge.s.front && edge.e.front;
    const edgeMiddle = { x: (edge.s.x + edge.e.x) / 2, y: (edge.s.y + edge.e.y) / 2 };
    const away = edge.normal;
    const spacing =
      labels.ticks.length > 1 && span > 0
        ? (screenLength * Math.abs(labels.ticks[1].value - labels.ticks[0].value)) / span
        : Infinity;
    const widest = Math.max(1, ...labels.ticks.map((t) => t.element.textContent.length)) * kLabelCharacterWidth + 10;
    const every = [1, 2, 5, 10, 20, 50].find((k) => k * spacing >= widest) || 100;
    labels.ticks.forEach((tick, k) => {
      const point = edge.start.clone().setComponent(a, tick.value);
      const p = toScreen(point);
      const visible = shown && k % every === 0;
      tick.element.style.display = visible ? '' : 'none';
      if (!visible) return;
      tick.element.style.transform =
        `translate(${p.x + away.x * kTickLabelGap}px, ${p.y + away.y * kTickLabelGap}px) translate(-50%, -50%)`;
      // The mark points out of the box, away from its middle.
      const out = point.clone();
      for (const k2 of edge.others) {
        const side = Math.sign(out.getComponent(k2) - boxMiddle.getComponent(k2)) || 1;
        out.setComponent(k2, out.getComponent(k2) + side * radius * 0.02);
      }
      segments.push(point.x, point.y, point.z, out.x, out.y, out.z);
    });
    labels.name.style.display = shown ? '' : 'none';
    if (shown) {
      labels.name.style.transform =
        `translate(${edgeMiddle.x + away.x * kNameGap}px, ${edgeMiddle.y + away.y * kNameGap}px) translate(-50%, -50%)`;
    }
  }
  return new Float32Array(segments);
}
