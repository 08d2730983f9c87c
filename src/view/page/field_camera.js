// The page's camera: the perspective view's camera and the plain views'
// one (without perspective, as the picture's), the orbit controls that
// move them, and the named views, each of which frames the field's box or
// keeps the scale on screen.

import { OrthographicCamera, PerspectiveCamera, Vector3 } from 'three';
import { OrbitControls } from 'three/examples/jsm/controls/OrbitControls.js';

// The field of view of the camera, degrees.
const kFieldOfView = 35;
// The directions each named view looks from, and for the three plain
// views (drawn without perspective, as the picture's) the axes across and
// up the screen.
export const kViews = {
  top: { from: [0, 1, 1e-6], across: 0, upward: 2 },
  front: { from: [0, 0, 1], across: 0, upward: 1 },
  side: { from: [-1, 0, 0], across: 2, upward: 1 },
  iso: { from: [0.75, 0.55, 1.1] },
};
export const kViewKeys = { t: 'top', f: 'front', s: 'side', p: 'iso' };

// The cameras, added to scene, and their controls on renderer's canvas;
// view is the element the canvas fills. What it returns holds the camera
// in use (camera), which lookFrom changes.
export function createCamera(head, scene, renderer, view) {
  const perspective = new PerspectiveCamera(kFieldOfView, 1, 1, 10);
  const orthographic = new OrthographicCamera(-1, 1, 1, -1, 1, 10);
  let camera = perspective;
  let plainHalfHeight = 1; // of the plain views' frustum, at zoom 1
  scene.add(perspective, orthographic);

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
    const named = kViews[name];
    const from = new Vector3(...named.from).normalize();
    if (named.across !== undefined) {
      const extent = (axis) => Math.max(head.box[axis][1] - head.box[axis][0], head.size * 4);
      // With room around for the labels, the title and the legend.
      plainHalfHeight = Math.max(extent(named.upward) / 2, ((extent(named.across) / 2) * height) / width) * 1.45;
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

  // A point of the field on the view, in pixels from its top left, and
  // whether it is before the camera's far plane.
  const toScreen = (point) => {
    const [width, height] = size();
    const p = point.clone().project(camera);
    return { x: ((p.x + 1) / 2) * width, y: ((1 - p.y) / 2) * height, front: p.z < 1 };
  };

  return {
    get camera() {
      return camera;
    },
    controls,
    boxMiddle,
    radius,
    size,
    pixelsPerUnit,
    fitFrustum,
    lookFrom,
    toScreen,
  };
}
