# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pupils' result texts as the drill's own program makes them (sorvenka.wasm,
driven as the drill's page drives it, with a view that only keeps the word
on display), for the class page to read."""

import json

MAKE = '''(async () => {
    const runs = %s, items = %s;
    const decoder = new TextDecoder('utf-16le');
    let memory = null, word = '', handed = '';
    const read = (pointer, length) => decoder.decode(new Uint16Array(memory.buffer, pointer, length));
    const view = { showWord(p, n) { word = read(p, n); }, takeText(p, n) { handed = read(p, n); },
                   randomSeed() { return Math.floor(Math.random() * 2 ** 53); } };
    const imports = { page: new Proxy(view, { get: (t, name) => t[name] || (() => {}) }),
                      env: { emscripten_notify_memory_growth() {} },
                      wasi_snapshot_preview1: new Proxy({}, { get: () => () => 0 }) };
    const bytes = await (await fetch('sorvenka.wasm')).arrayBuffer();
    const program = (await WebAssembly.instantiate(bytes, imports)).instance.exports;
    memory = program.memory;
    program._initialize?.();
    const give = (text) => {
        const at = program.sorvenka_input(text.length);
        new Uint16Array(memory.buffer, at, text.length).set(Array.from(text, (c) => c.charCodeAt(0)));
    };
    const texts = [];
    for (const run of runs) {
        program.sorvenka_open(run.variant);
        for (let k = 0; k < 20; ++k) {
            const letter = items[run.variant][word];
            give(run.wrong.includes(k) ? (letter === 'е' ? 'и' : 'е') : letter);
            program.sorvenka_answer();
        }
        for (let s = 0; s < run.seconds; ++s)
            program.sorvenka_tick();
        give(run.name);
        handed = '';
        program.sorvenka_result_text(...run.time);
        texts.push(handed);
        program.sorvenka_repeat();
    }
    return JSON.stringify(texts);
})()'''


def made_results(browser, runs, items):
    """The result texts of runs, made in browser, which has the site open
    (the class page or the drill's). Each run is a dict: its variant, the
    answers given wrong (by number), the pupil's name, the seconds and the
    time of the end ([year, month, day, hour, minute]); items are each
    variant's prompts with their letters (page.variant_items)."""
    return json.loads(browser.evaluate(MAKE % (json.dumps(runs), json.dumps(items)), await_promise=True))
