// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads one of the site's WebAssembly modules (the drill's, the class
// page's) with the page's own imports, module "page". The modules need
// nothing of the system: a call of the C library that is not given stops
// with its name. Their exports come back; each page runs _initialize itself.
'use strict';

window.sorvenkaModule = async (file, page) => {
    const imports = {
        page,
        // Memory that grows needs no word to the page: its views are made afresh.
        env: { emscripten_notify_memory_growth() {} },
        wasi_snapshot_preview1: new Proxy({}, {
            get: (_, name) => () => { throw new Error(`${file}: ${String(name)}`); },
        }),
    };
    const response = await fetch(file);
    if (!response.ok)
        throw new Error(`${file}: HTTP ${response.status}`);
    // Compiled as it arrives where the server names its type right.
    const typed = (response.headers.get('Content-Type') || '').startsWith('application/wasm');
    const { instance } = typed && WebAssembly.instantiateStreaming
        ? await WebAssembly.instantiateStreaming(response, imports)
        : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
    return instance.exports;
};
