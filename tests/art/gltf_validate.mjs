// Validates every .glb below a folder and prints one line of JSON per file: its name and the errors found.
// Usage: node gltf_validate.mjs FOLDER (with gltf-validator on NODE_PATH)
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { createRequire } from "node:module";

const validator = createRequire(import.meta.url)("gltf-validator");
const folder = process.argv[2];

for (const name of readdirSync(folder).filter((file) => file.endsWith(".glb")).sort()) {
  const report = await validator.validateBytes(new Uint8Array(readFileSync(join(folder, name))), {
    maxIssues: 20,
    externalResourceFunction: () => Promise.reject(new Error("models embed nothing and refer to nothing")),
  });
  const errors = report.issues.messages.filter((message) => message.severity === 0);
  console.log(JSON.stringify({ name, errors: report.issues.numErrors, warnings: report.issues.numWarnings,
                               first: errors.slice(0, 3).map((message) => `${message.code} ${message.pointer ?? ""} ${message.message}`) }));
}
