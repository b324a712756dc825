#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's first visit, cold, on a slow line and a slow phone, measured
against the floor (a plain page of 20 radios) in the same run: the figures
of the web section of docs/performance.md.

    bench/web/coldvisit.py [--rounds 3] SITE FLOOR

SITE and FLOOR are the folders tools/web-build leaves (build-web/site,
build-web/floor). Each round loads each page once in a fresh Chromium
profile, the order reversed every other round, at 360×800 as a phone,
with Lighthouse's slow 4G (150 ms, 1.6 Mbit/s down, 750 kbit/s up) and the
CPU slowed 4×, and takes: when the 20 choices are on the screen, ready for
a press (from the start of the navigation); the bytes the page had
fetched by then (its Resource Timing, headers included), and the bytes the
server sent for the whole visit, the service worker's copies included,
once all is quiet; and
the memory of the page's renderer then (its resident set). Prints each
round and the medians."""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from devtools import Browser  # noqa: E402
from siteserver import SiteServer  # noqa: E402

# The moment the 20 choices are in the page and the frame that shows them
# is drawn: the site makes them once its program is there, the floor has
# them in its HTML.
RECORDER = '''
(() => {
    const ready = () => document.querySelectorAll('#choices-grid input').length === 20;
    const mark = () => {
        if (window.choicesReady !== undefined || !ready())
            return false;
        window.choicesReady = null;
        requestAnimationFrame(() => setTimeout(() => {
            window.choicesReady = performance.now();
            // What the page itself had fetched by then, headers included.
            window.bytesReady = [...performance.getEntriesByType('navigation'),
                                 ...performance.getEntriesByType('resource')]
                .reduce((sum, entry) => sum + entry.transferSize, 0);
        }));
        return true;
    };
    new MutationObserver((_, observer) => { if (mark()) observer.disconnect(); })
        .observe(document, { childList: true, subtree: true });
})();
'''
MIB = 1024 * 1024


def renderer_memory(browser):
    """The resident set of the biggest renderer of this browser, in bytes."""
    parents = {}
    renderers = []
    for name in os.listdir('/proc'):
        if not name.isdigit():
            continue
        try:
            with open(f'/proc/{name}/stat') as stat:
                parents[int(name)] = int(stat.read().rsplit(')', 1)[1].split()[1])
            with open(f'/proc/{name}/cmdline', 'rb') as command:
                if b'--type=renderer' in command.read():
                    renderers.append(int(name))
        except OSError:
            pass

    def ours(pid):
        while pid > 1:
            if pid == browser.process.pid:
                return True
            pid = parents.get(pid, 0)
        return False

    sizes = []
    for pid in filter(ours, renderers):
        try:
            with open(f'/proc/{pid}/status') as status:
                sizes += [int(line.split()[1]) * 1024 for line in status if line.startswith('VmRSS:')]
        except OSError:
            pass
    return max(sizes, default=0)


def visit(folder):
    server = SiteServer(folder).start()
    browser = Browser(360, 800)
    try:
        browser.send('Emulation.setDeviceMetricsOverride', width=360, height=800, deviceScaleFactor=2, mobile=True)
        browser.send('Network.emulateNetworkConditions', offline=False, latency=150,
                     downloadThroughput=1.6e6 / 8, uploadThroughput=750e3 / 8)
        browser.send('Emulation.setCPUThrottlingRate', rate=4)
        browser.send('Page.addScriptToEvaluateOnNewDocument', source=RECORDER)
        # A new browser's own first work (its profile, its first renderer) done.
        browser.pump(3)
        browser.navigate(server.url())
        # Asked seldom: each question takes the slowed page's main thread.
        ready = browser.wait_for('window.choicesReady', 60, step=0.25)
        page = browser.evaluate('window.bytesReady')
        # Quiet: the service worker has kept its files and nothing more comes.
        sent = -1
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            browser.pump(1.5)
            now = sum(size for _, _, size in server.requests)
            if now == sent:
                break
            sent = now
        return ready, page, sent, renderer_memory(browser)
    finally:
        browser.close()
        server.stop()


def summary(ready, page, sent, memory):
    return (f'choices ready {ready:.0f} ms, {page / 1024:.1f} KiB fetched by then, {sent / 1024:.1f} KiB in all,'
            f' renderer {memory / MIB:.0f} MiB')


parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument('--rounds', type=int, default=3)
parser.add_argument('site')
parser.add_argument('floor')
args = parser.parse_args()

pages = {'site': args.site, 'floor': args.floor}
figures = {name: [] for name in pages}
for round_number in range(args.rounds):
    order = list(pages) if round_number % 2 == 0 else list(reversed(pages))
    for name in order:
        figures[name].append(visit(pages[name]))
        print(f'round {round_number + 1} {name}: {summary(*figures[name][-1])}', flush=True)
for name, rows in figures.items():
    print(f'median {name}: {summary(*(statistics.median(column) for column in zip(*rows)))}')
site_memory = statistics.median(row[3] for row in figures['site'])
floor_memory = statistics.median(row[3] for row in figures['floor'])
print(f'the renderer over the floor: {(site_memory - floor_memory) / MIB:+.0f} MiB')
