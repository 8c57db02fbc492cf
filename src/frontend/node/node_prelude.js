// Runs before the node runner starts. The runner's .wasm is read from beside this script: node's
// own fetch cannot load a file path. The real environment replaces the made-up one the runtime
// starts with, so HOME and XDG_DATA_HOME lead to the user's data folder as on the desktop.
var Module = {
  wasmBinary: require('fs').readFileSync(require('path').join(__dirname, 'vantraxis-node.wasm')),
  preRun: [function () { Object.assign(ENV, process.env); }],
};
