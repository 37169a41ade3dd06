// The script driver under node reads the environment it was started with
// (XDG_CONFIG_HOME names the settings folder), as it does on Linux.
Module['preRun'] = [function () { Object.assign(ENV, process.env); }];
