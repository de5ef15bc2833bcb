// Node programs (tools, tests) see the process's environment as they do on the desktop
// (TETHER_ASSETS, SDL_AUDIODRIVER, TETHER_WRITE_SCENES and the like).
Module['preRun'] = [].concat(Module['preRun'] || [], function () { Object.assign(ENV, process.env); });
