// Opens a glTF scene with three.js's GLTFLoader (the npm package three,
// found in the node_modules folder named by $PLACEGEN_NODE_MODULES), as a
// web page would, and prints one JSON line: how many objects it shows (a
// mesh, or each instance of an instanced mesh), how long the loading took
// and how much memory the process held after it. With --positions it also
// gives each object's name, world position and where its +X points, in the
// order three.js holds them; with --box, the box their world positions span.
// It also gives the length of the first mesh's placeholder along its +X.
import fs from "node:fs";
import path from "node:path";

// three.js's FileLoader, which reads a .gltf's data URI, reports progress
// with the browser's ProgressEvent, which node lacks.
globalThis.ProgressEvent ??= class ProgressEvent extends Event {
  constructor(type, init = {}) {
    super(type);
    Object.assign(this, init);
  }
};

const modules = process.env.PLACEGEN_NODE_MODULES;
const THREE = await import(path.join(modules, "three", "build", "three.module.js"));
const { GLTFLoader } = await import(
  path.join(modules, "three", "examples", "jsm", "loaders", "GLTFLoader.js"));

const [file, ...flags] = process.argv.slice(2);
const started = performance.now();
const bytes = fs.readFileSync(file);
const buffer = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
const gltf = await new GLTFLoader().parseAsync(buffer, "");
gltf.scene.updateMatrixWorld(true);
let objects = 0;
let instanced = 0;
const meshes = [];
gltf.scene.traverse((node) => {
  if (node.isInstancedMesh) {
    objects += node.count;
    instanced += node.count;
    meshes.push(node);
  } else if (node.isMesh) {
    objects += 1;
    meshes.push(node);
  }
});
const seconds = (performance.now() - started) / 1000;
const rss = process.memoryUsage().rss;
// The placeholder's length along its own +X, as three.js holds its mesh.
let placeholder = 0;
if (meshes.length > 0) {
  meshes[0].geometry.computeBoundingBox();
  const box = meshes[0].geometry.boundingBox;
  placeholder = box.max.x - box.min.x;
}
const result = { objects, instanced, seconds, rss, placeholder };
if (flags.includes("--positions") || flags.includes("--box")) {
  const world = new THREE.Matrix4();
  const instance = new THREE.Matrix4();
  const position = new THREE.Vector3();
  const pointed = new THREE.Vector3();
  const low = [Infinity, Infinity, Infinity];
  const high = [-Infinity, -Infinity, -Infinity];
  const listed = [];
  const take = (name, matrix) => {
    position.setFromMatrixPosition(matrix);
    const p = position.toArray();
    for (let i = 0; i < 3; ++i) {
      low[i] = Math.min(low[i], p[i]);
      high[i] = Math.max(high[i], p[i]);
    }
    if (flags.includes("--positions")) {
      pointed.set(1, 0, 0).transformDirection(matrix);
      listed.push({ name, position: p, x: pointed.toArray() });
    }
  };
  for (const mesh of meshes) {
    // A mesh of several primitives is a group of meshes under the node.
    const named = mesh.name || (mesh.parent && mesh.parent.name) || "";
    if (mesh.isInstancedMesh) {
      for (let i = 0; i < mesh.count; ++i) {
        mesh.getMatrixAt(i, instance);
        take(named, world.multiplyMatrices(mesh.matrixWorld, instance));
      }
    } else {
      take(named, mesh.matrixWorld);
    }
  }
  result.box = { low, high };
  if (flags.includes("--positions")) result.positions = listed;
}
console.log(JSON.stringify(result));
