#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the page where things go wrong or the network goes, in Chromium
(tools/test-web runs this): a reload and a teacher's link with the server
stopped after one visit, the licence page then too; a browser without
JavaScript, one without WebAssembly, a program that does not arrive, and
a server that names the program's type wrong.

    check-offline.py SITE"""

import sys

from checks import check, finish
from page import Page
from siteserver import SiteServer

site = sys.argv[1]
server = SiteServer(site).start()

# --- Offline after one visit ----------------------------------------------------------------

page = Page(server)
page.open()
check('a service worker keeps the page', page.browser.wait_for('navigator.serviceWorker.controller !== null', 20))
page.browser.wait_for("caches.keys().then((names) => names.length > 0)", 10)
page.browser.pump(1)
server.stop()
for path, screen, heading in (('', 'start', None), ('?variant=12', 'drill', 'Вариант 12'),
                              ('index.html?variant=3', 'drill', 'Вариант 3'), ('?variant=99', 'start', None)):
    state = page.open(path)
    check(f'with the server stopped "{path or "the address"}" gives the {screen} screen ({state["heading"]})',
          state['screen'] == screen and (heading is None or state['heading'] == heading))
page.open('?variant=12')
page.key('е')
check('and the drill answers', page.state()['squares'].count('') == 19)
page.browser.navigate(server.url('licenses/'))
page.browser.wait_for("document.readyState === 'complete'", 10)
heading = page.browser.evaluate("document.querySelector('h1')?.textContent")
licence = page.browser.evaluate("fetch('GPL-3.0-or-later.txt').then((r) => r.text()).then((t) => t.length)",
                                await_promise=True)
check(f'and the licence page with the licence ({heading!r}, {licence} characters)',
      heading and heading.startswith('Сорвенка') and licence and licence > 30000)
server.start()
page.close()

# --- A browser without JavaScript -------------------------------------------------------------

page = Page(server)
page.browser.send('Emulation.setScriptExecutionDisabled', value=True)
page.open(ready=False)
page.browser.pump(1)
said = page.browser.evaluate("document.body.innerText")
check('without JavaScript the page says, in Russian, that the drill needs it, and no more',
      'Для тренажёра нужен JavaScript' in said and 'Загрузка' not in said)
page.close()

# --- Without WebAssembly, without the program, with its type named wrong ----------------------

page = Page(server, scripts=('delete window.WebAssembly;',))
state = page.open()
check(f'a browser without WebAssembly is told so ({state["closed"]!r})',
      state['screen'] == 'closed' and 'нет WebAssembly' in (state['closed'] or ''))
page.close()

server.missing = {'sorvenka.wasm'}
page = Page(server)
state = page.open()
check(f'a program that does not arrive is told, with a way to try again ({state["closed"]!r})',
      state['screen'] == 'closed' and state['closed'] == 'Не удалось загрузить тренажёр.'
      and page.browser.evaluate("document.getElementById('again').textContent") == 'Попробовать ещё раз'
      and state['focus'] == 'again')
server.missing = set()
page.press('#again')
page.browser.wait_for("document.querySelectorAll('#choices-grid input').length === 20", 20)
check('"Попробовать ещё раз" then gives the start screen', page.state()['screen'] == 'start')
page.close()

server.types = {'.wasm': 'application/octet-stream'}
page = Page(server)
state = page.open('?variant=5')
check('a server that names the program\'s type wrong still gets the drill', state['heading'] == 'Вариант 5')
page.close()
server.stop()

finish('the page offline and where it cannot start, in Chromium')
