// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// sorvenka.wasm for a page's script: the run rules, the bank and the
// result's text, which any page of the site asks rather than knowing them
// itself. sorvenkaProgram.load(view) fetches and starts it with the page's
// functions for what the program shows (the drill view of pageview.h; a
// page that shows no drill gives none) and resolves to the program, whose
// ask(name, ...numbers) calls an export and gives back the text it handed
// over, and whose give(text) puts a text where the next call reads it.
'use strict';

window.sorvenkaProgram = (() => {
    const decoder = new TextDecoder('utf-16le');

    // The class page's reader is a module of its own, class.wasm, loaded the same way.
    const load = async (view = {}, file = 'sorvenka.wasm') => {
        let exports = null;
        let handed = '';
        const read = (pointer, length) => decoder.decode(new Uint16Array(exports.memory.buffer, pointer, length));
        const own = {
            takeText(pointer, length) {
                handed = read(pointer, length);
            },
            // 53 bits, the most a JavaScript number holds exactly.
            randomSeed() {
                const words = crypto.getRandomValues(new Uint32Array(2));
                return (words[0] & 0x1fffff) * 2 ** 32 + words[1];
            },
        };
        // What the page does not show, it is not told.
        const page = new Proxy(view, { get: (target, name) => own[name] || target[name] || (() => {}) });
        // The program needs nothing of the system: a call of the C library
        // that is not given stops it with its name.
        const imports = {
            page,
            // Memory that grows needs no word: the views of it are made afresh.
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
        exports = instance.exports;
        exports._initialize?.();
        return {
            exports,
            read,
            give(text) {
                const pointer = exports.sorvenka_input(text.length);
                const units = new Uint16Array(exports.memory.buffer, pointer, text.length);
                for (let k = 0; k < text.length; ++k)
                    units[k] = text.charCodeAt(k);
            },
            // A view function may ask too, in the middle of the program's
            // call: the outer call's text is kept for it meanwhile.
            ask(name, ...values) {
                const outer = handed;
                handed = '';
                exports[name](...values);
                const text = handed;
                handed = outer;
                return text;
            },
        };
    };

    const usable = typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
    return { usable, load };
})();
