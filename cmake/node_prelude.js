// Runs before a node program of the game starts (the runner, the unit tests). Its .wasm is read
// from beside this script: node's own fetch cannot load a file path. The real environment
// replaces the made-up one the runtime starts with, so HOME and XDG_DATA_HOME lead to the user's
// data folder as on the desktop.
var Module = {
  wasmBinary: require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm')),
  preRun: [function () { Object.assign(ENV, process.env); }],
};
