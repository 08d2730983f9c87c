// Runs the Khronos glTF-Validator (the npm package gltf-validator, found
// through NODE_PATH) on each file named, and prints one JSON line per file:
// its name, the number of errors, warnings, infos and hints, and the
// messages themselves.
"use strict";
const fs = require("fs");
const validator = require("gltf-validator");

(async () => {
  for (const file of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
      uri: file,
      maxIssues: 0,
      writeTimestamp: false,
    });
    const issues = report.issues;
    console.log(JSON.stringify({
      file,
      errors: issues.numErrors,
      warnings: issues.numWarnings,
      infos: issues.numInfos,
      hints: issues.numHints,
      messages: issues.messages.slice(0, 20),
    }));
  }
})().catch((error) => {
  console.error(String(error));
  process.exit(1);
});
