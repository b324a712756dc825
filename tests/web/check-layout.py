#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the page's one layout from the page's own boxes (tools/test-web
runs this): on phones upright and on their side, every target at least
44 by 44 CSS pixels and the word at least 16 px; the drill without
scrolling; at a run's end, upright, the result with "Скопировать" in view;
and on a desktop. Saves what it saw.

    check-layout.py SITE SOURCE OUT

SITE is build-web/site, SOURCE the project's tree, OUT where the
screenshots go (web-start.png and web-drill.png among them, the README's)."""

import os
import sys

from checks import check, finish
from page import Page, variant_items
from siteserver import SiteServer

site, source, out = sys.argv[1:4]
os.makedirs(out, exist_ok=True)
items = variant_items(source, 7)
kTarget = 44
kWord = 16
# Phones (upright, on the side, with the browser's bars and without, and
# the smallest) and a desktop.
SIZES = ((360, 640, True), (640, 360, True), (360, 800, True), (800, 360, True), (320, 568, True),
         (1280, 800, False))

server = SiteServer(site).start()
for width, height, phone in SIZES:
    size = f'{width}×{height}'
    page = Page(server, width, height, mobile=phone)

    def small_targets():
        return [t for t in page.targets() if t[1] < kTarget - 0.01 or t[2] < kTarget - 0.01]

    state = page.open()
    page.browser.screenshot(os.path.join(out, f'web-start-{width}x{height}.png'))
    if phone:
        check(f'{size}: every target of the start screen is at least 44×44 ({small_targets()})',
              not small_targets())
    check(f'{size}: the start screen is no wider than the screen',
          page.browser.evaluate('document.documentElement.scrollWidth <= innerWidth'))
    state = page.choose(7, 'tap' if phone else 'press')
    for letter in ('е', 'и', 'е'):
        page.answer(letter)
    page.browser.evaluate('window.scrollTo(0, 0)')
    page.browser.screenshot(os.path.join(out, f'web-drill-{width}x{height}.png'))
    word = page.font_size('#word')
    check(f'{size}: the word is at least {kWord} px ({word:.0f})', word >= kWord)
    if phone:
        check(f'{size}: every target of the drill is at least 44×44 ({small_targets()})', not small_targets())
    check(f'{size}: the drill needs no scrolling', not page.scrolls())
    check(f'{size}: the word, the letters, the squares, the seconds and the buttons are all in view',
          all(page.in_view(s) for s in ('#word', '#letter-e', '#letter-i', '#squares li:last-child', '#seconds',
                                        '#repeat', '#exit')))
    (page.tap if phone else page.press)('.square')
    check(f'{size}: a square\'s note shows on the screen', page.in_view('#note'))
    page.run(items, start=3)
    page.browser.pump(0.3)
    page.browser.screenshot(os.path.join(out, f'web-end-{width}x{height}.png'))
    if height > width:
        check(f'{size}: at the run\'s end the result and "Скопировать" are in view',
              page.in_view('#result-text') and page.in_view('#copy'))
    if phone:
        check(f'{size}: every target at the end is at least 44×44 ({small_targets()})', not small_targets())
    check(f'{size}: nothing is wider than the screen',
          page.browser.evaluate('document.documentElement.scrollWidth <= innerWidth'))
    page.close()
server.stop()

finish('the layout in Chromium')
