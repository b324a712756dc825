#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first frame of one or more pages, cold, many times, the browser on
the cores given and nothing else there: the figures of the web section of
docs/performance.md. Each round loads every page once, in a fresh profile,
in turn (the order reversed every other round), so that a machine that gets
busier or quieter meanwhile moves them all alike; each page's time is also
given against the last page's of the same round (the floor).

    bench/web/firstframe.py [--warm] [--trace DIR] CPUS ROUNDS PAGE... FLOOR

CPUS is a taskset list for Chromium ("0,1"); PAGE and FLOOR are folders as
tools/web-build leaves them (build-web/site, build-web/floor). "--warm"
times a second visit in the same profile too; "--trace DIR" records a
Chromium trace of each cold load (DevTools' Tracing, with V8's wasm
compile events) into DIR, for chrome://tracing or Perfetto. Run the script
itself on other cores: taskset -c 14 /usr/bin/python3 bench/web/firstframe.py ..."""

import argparse
import json
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from devtools import Browser  # noqa: E402
from siteserver import SiteServer  # noqa: E402

# Qt's first drawing into a window of the screens' size, as tools/test-web
# times it, and when the wasm had been compiled and instantiated.
RECORDER = '''
(() => {
    window.marks = {};
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        if (window.firstFrame === undefined && this.canvas.width >= 600)
            window.firstFrame = performance.now();
        return put.apply(this, args);
    };
    for (const name of ['compileStreaming', 'instantiateStreaming', 'instantiate']) {
        const original = WebAssembly[name];
        WebAssembly[name] = function (...args) {
            const promise = original.apply(this, args);
            promise.then(() => { window.marks[name] ??= performance.now(); }, () => {});
            return promise;
        };
    }
})();
'''
STARTED = "(document.getElementById('notice')?.hidden ?? true) && window.firstFrame"
CATEGORIES = ','.join([
    'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm', 'v8.execute',
    'disabled-by-default-v8.wasm.detailed', 'disabled-by-default-v8.compile', 'blink', 'loading',
    'toplevel', 'ServiceWorker', 'blink.user_timing',
])


def load(server, cpus, warm, trace):
    """One cold visit (and the warm one after it): first frame in ms, wasm ready in ms."""
    browser = Browser(cpus=cpus)
    try:
        browser.send('Emulation.setDeviceMetricsOverride', width=1000, height=700, deviceScaleFactor=1,
                     mobile=False)
        browser.send('Page.addScriptToEvaluateOnNewDocument', source=RECORDER)
        if trace:
            browser.send('Tracing.start', categories=CATEGORIES, transferMode='ReportEvents')
        browser.navigate(server.url())
        cold = browser.wait_for(STARTED, 60)
        marks = browser.evaluate('window.marks') or {}
        browser.pump(1.5)  # the service worker keeps its copy
        if trace:
            browser.send('Tracing.end')
            events = []
            deadline = time.monotonic() + 60
            while time.monotonic() < deadline:
                message = json.loads(browser.socket.recv())
                if message.get('method') == 'Tracing.dataCollected':
                    events.extend(message['params']['value'])
                elif message.get('method') == 'Tracing.tracingComplete':
                    break
            with open(trace, 'w') as file:
                json.dump({'traceEvents': events}, file)
        again = None
        if warm:
            browser.navigate(server.url())
            again = browser.wait_for(STARTED, 60)
        return cold, again, min(marks.values(), default=0)
    finally:
        browser.close()


def spread(values, digits=0):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return (f'median {statistics.median(values):.{digits}f} (quartiles {q[0]:.{digits}f}–{q[2]:.{digits}f},'
            f' all {min(values):.{digits}f}–{max(values):.{digits}f})')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--warm', action='store_true')
    parser.add_argument('--trace')
    parser.add_argument('cpus')
    parser.add_argument('rounds', type=int)
    parser.add_argument('pages', nargs='+')
    args = parser.parse_args()
    if args.trace:
        os.makedirs(args.trace, exist_ok=True)
    servers = [SiteServer(page).start() for page in args.pages]
    times = {page: [] for page in args.pages}
    try:
        for round_ in range(args.rounds):
            order = list(zip(args.pages, servers))
            for page, server in order if round_ % 2 == 0 else order[::-1]:
                name = os.path.basename(os.path.normpath(page))
                trace = os.path.join(args.trace, f'{name}-{round_}.json') if args.trace else None
                cold, warm, compiled = load(server, args.cpus, args.warm, trace)
                times[page].append((cold, warm))
                print(f'{round_} {name}: cold {cold:.0f} ms (wasm ready at {compiled:.0f} ms)'
                      + (f', warm {warm:.0f} ms' if warm else ''), flush=True)
    finally:
        for server in servers:
            server.stop()
    floor = times[args.pages[-1]]
    for page in args.pages:
        cold = [c for c, _ in times[page]]
        line = f'{page}: cold {spread(cold)} ms'
        if args.warm:
            line += f', warm {spread([w for _, w in times[page]])} ms'
        if page != args.pages[-1]:
            line += f'; against the floor, round by round: {spread([c / f for c, (f, _) in zip(cold, floor)], 2)}'
        print(line)
    return 0


if __name__ == '__main__':
    sys.exit(main())
