#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse on the site as a school serves it (Debian's nginx with the
README's settings), with Debian's Chromium, on the drill's page and the
class page, each for a desktop and a phone (tools/test-web runs this):

    lighthouse.py SITE LIGHTHOUSE OUT

LIGHTHOUSE is Lighthouse's command-line script, OUT where its reports go.
Fails below 100 in accessibility, best practices or SEO, below 98 in
performance, or on a layout shift above 0.02; prints the scores and the
timings as figures."""

import json
import os
import subprocess
import sys

from checks import check, finish
from devtools import CHROMIUM
from nginx import Nginx

site, lighthouse, out = sys.argv[1:4]
os.makedirs(out, exist_ok=True)
kMaxLayoutShift = 0.02
kMinPerformance = 98
TIMINGS = ('first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index',
           'interactive')

flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-features=Translate',
         '--disable-background-networking', '--disable-component-update', '--disable-sync']
if os.geteuid() == 0:
    flags.append('--no-sandbox')

server = Nginx(site)
try:
    for path, form in ((p, f) for p in ('', 'class.html') for f in ('desktop', 'mobile')):
        where = f'{path or "the page"} on a {form}'
        report = os.path.join(out, f'lighthouse-{path.removesuffix(".html") or "index"}-{form}.json')
        command = ['node', lighthouse, server.url(path), '--quiet', '--output=json', f'--output-path={report}',
                   f'--chrome-path={CHROMIUM}', f'--chrome-flags={" ".join(flags)}',
                   '--only-categories=performance,accessibility,best-practices,seo']
        if form == 'desktop':
            command.append('--preset=desktop')
        subprocess.run(command, check=True, timeout=300)
        with open(report, encoding='utf-8') as file:
            result = json.load(file)
        categories = {name: round(100 * (c['score'] or 0)) for name, c in result['categories'].items()}
        audits = result['audits']
        shift = audits['cumulative-layout-shift']['numericValue']
        timings = ', '.join(f'{name} {audits[name]["numericValue"]:.0f} ms' for name in TIMINGS)
        print(f'{where}: performance {categories["performance"]}, accessibility {categories["accessibility"]},'
              f' best practices {categories["best-practices"]}, SEO {categories["seo"]};'
              f' layout shift {shift:.3f}; {timings}')
        for category in ('accessibility', 'best-practices', 'seo'):
            failed = [ref['id'] for ref in result['categories'][category]['auditRefs']
                      if ref['weight'] and (audits[ref['id']]['score'] or 0) < 1]
            check(f'{where}: {category} {categories[category]} is 100'
                  f' (failed audits: {failed})', categories[category] >= 100)
        check(f'{where}: layout shift {shift:.3f} is at most {kMaxLayoutShift}', shift <= kMaxLayoutShift)
        check(f'{where}: performance {categories["performance"]} is at least {kMinPerformance}',
              categories['performance'] >= kMinPerformance)
finally:
    server.stop()

finish('Lighthouse')
