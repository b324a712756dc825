# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Chromium, not headless, with --force-renderer-accessibility, on a site
served by tests/web/siteserver.py, and the real Orca reading it, in one
session of their own (orcasession.py); and what a user who hears the page
does there: keys pressed and typed in the session's own X server, each one
a step whose words from Orca are printed and handed back. The tools that
listen to the pages with Orca (tools/orca-web, tools/orca-class) drive
them through this.

Orca's own words ("push button") are English: the machine has no Russian
locale. Orca refuses to start while another Orca of the same user runs."""

import subprocess

from devtools import Browser
from orcasession import OrcaSession
from page import RECORDER
from siteserver import SiteServer


class OrcaBrowser:
    def __init__(self, site, max_wait=12, width=1000, height=700):
        self.max_wait = max_wait
        self.session = OrcaSession()
        self.server = SiteServer(site)
        self.size = (width, height)
        self.browser = None
        self.heard = []

    def __enter__(self):
        try:
            self.server.start()
            self.session.start()
            self.session.start_orca()
            self.browser = Browser(*self.size, headless=False, env=self.session.env,
                                   extra_flags=['--force-renderer-accessibility', '--lang=ru'])
            self.browser.send('Page.addScriptToEvaluateOnNewDocument', source=RECORDER)
            window = self.run(['xdotool', 'search', '--sync', '--onlyvisible', '--class', 'chromium'],
                              capture_output=True, text=True).stdout.split()
            # Xvfb has no window manager to ask, so xdotool says it failed;
            # the window has the keyboard all the same.
            self.run(['xdotool', 'windowactivate', '--sync', window[-1]], check=False)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        if self.browser:
            self.browser.close()
        self.server.stop()
        self.heard = self.session.sd_heard()
        self.session.stop()
        print('=== speech-dispatcher passed on, in order:')
        for line in self.heard:
            print(f'    speechd: {line!r}')

    def run(self, command, **options):
        """A program in the session, on its X server and buses."""
        return subprocess.run(command, env=self.session.env, check=options.pop('check', True), **options)

    def said_since(self, start, max_wait=None, silent_wait=None):
        """What Orca gave to speech from its utterance number start on, once
        it has been quiet a while; a stop of speech is not a word."""
        log = self.session.orcalog
        said, _, _ = log.wait_quiet(start, self.session.quiet, max_wait or self.max_wait,
                                    silent_wait or self.session.silent_wait)
        return [s['text'] for s in said if not s.get('interrupt')]

    def step(self, name, action, max_wait=None):
        """Does action, then prints and gives back what Orca said to it."""
        start = self.session.orcalog.n_speech()
        action()
        texts = self.said_since(start, max_wait)
        print(f'=== {name}')
        for text in texts or ['<nothing>']:
            print(f'    orca: {text!r}')
        return texts

    def key(self, name):
        """A key as xdotool names it ("ctrl+l", "Cyrillic_ie"), pressed and let go."""
        self.run(['xdotool', 'key', '--clearmodifiers', name])

    def press(self, name, keys=None, max_wait=None):
        """A step of one key or a few: "Tab", or "t" in browse mode."""
        def action():
            for key in keys or [name]:
                self.key(key)
        return self.step(name, action, max_wait)

    def layout(self, name):
        """The keyboard's layout: "us" for addresses, "ru" for the letters."""
        self.run(['setxkbmap', name])

    def go(self, address, ready, wait=30):
        """As a user opens an address: the address bar, the address typed,
        Enter; then until the page's JavaScript expression ready holds, and
        what Orca says as it settles."""
        self.layout('us')
        self.press('Ctrl+L: the address bar', ['ctrl+l'])
        self.run(['xdotool', 'type', '--delay', '20', address])
        said = self.press(f'{address} typed, Enter: the page loads', ['Return'], max_wait=wait)
        if not self.browser.wait_for(ready, wait):
            raise RuntimeError(f'the page at {address} did not start')
        return said + self.said_since(self.session.orcalog.n_speech(), 6, 3)
