#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a teacher's link and the result a pupil hands back, in Chromium
(tools/test-web runs this): addresses with good and bad "?variant=", the
line that names the variants, a full run with known mistakes, the pupil's
name kept on the device and never sent, the clipboard, sharing, and the
result kept after "Выход".

    check-link.py SITE SOURCE

SITE is build-web/site, SOURCE the project's tree (variant 7's words are
read from its content)."""

import re
import sys
import time

from checks import check, finish
from page import INSECURE, SHARE, Page, variant_items
from siteserver import SiteServer

site, source = sys.argv[1:3]
items = variant_items(source, 7)
server = SiteServer(site).start()

# --- Addresses that open a variant, and those that do not -----------------------------

FAULT = 'В ссылке нет такого варианта. Выберите вариант от 1 до 20.'
page = Page(server)
for path, heading in (('?variant=7', 'Вариант 7'), ('index.html?variant=7', 'Вариант 7'),
                      ('?variant=1', 'Вариант 1'), ('?variant=20', 'Вариант 20'),
                      ('?variant=7&utm_source=messenger', 'Вариант 7'), ('', None), ('?variant=0', None),
                      ('?variant=21', None), ('?variant=abc', None), ('?variant=7a', None), ('?variant=', None),
                      ('?variant', None), ('?variant=-7', None), ('?variant=%D0%B7', None),
                      ('?variant=7&variant=7', None), ('?variant=%0A7', None)):
    state = page.open(path)
    page.browser.pump(0.1)
    state = page.state()
    if heading:
        check(f'"{path}" opens "{heading}" with its word ({state["word"]!r})',
              state['screen'] == 'drill' and state['heading'] == heading and state['word'])
    elif path:
        role = page.browser.evaluate("document.getElementById('link-fault').getAttribute('role')")
        check(f'"{path}" gives the start screen with a line, announced, that names the variants ({state["fault"]!r})',
              state['screen'] == 'start' and state['fault'] == FAULT and role == 'alert')
    else:
        check('the bare address gives the start screen with no such line',
              state['screen'] == 'start' and state['fault'] is None)
state = page.open('?variant=7')
check(f'the link\'s drill has the focus where the desktop puts it ({state["focus"]})', state['focus'] == 'repeat')
check('no result shows while the run is open', state['result'] is None
      and page.browser.evaluate("getComputedStyle(document.getElementById('result')).display") == 'none')

# --- A full run with known mistakes: the result ------------------------------------------

mistakes = page.run(items, wrong={0, 6, 13})
state = page.state()
text = state['result'] or ''
print(text)
lines = text.split('\n')
check(f'after the run the result shows ({len(lines)} lines)', len(lines) >= 7)
check('it names the program and the variant', lines[:2] == ['Сорвенка', 'Вариант 7'])
check(f'it gives the local date and time ({lines[2:3]})',
      len(lines) > 2 and re.fullmatch(r'\d\d\.\d\d\.\d{4} \d\d:\d\d', lines[2])
      and lines[2][:10] in (time.strftime('%d.%m.%Y'), time.strftime('%d.%m.%Y', time.localtime(time.time() - 60))))
check('it gives 17 right out of 20 and the grade as shown',
      'Правильных ответов: 17 из 20' in lines and 'Учи правила!' in lines)
check(f'it names exactly the words answered wrong, as written ({mistakes})',
      'Ошибки: ' + ', '.join(mistakes) in lines)
check('"Скопировать" comes with it', page.in_view('#copy') or page.rect('#copy')['height'] > 0)
page.press('#copy')
page.browser.pump(0.2)
check('"Скопировать" puts the result on the clipboard', page.clipboard() == text)
check('and says so', page.browser.evaluate("document.getElementById('result-said').textContent") == 'Скопировано.')
check('"Поделиться" is offered only where the browser can share',
      page.browser.evaluate("document.getElementById('share').hidden === !navigator.share"))

# --- The pupil's name: beside the result, kept on the device, never sent ------------------------

check('the field "Имя и фамилия" is beside the result',
      page.browser.evaluate("document.querySelector('label[for=name]').textContent") == 'Имя и фамилия'
      and page.rect('#name')['height'] > 0)
page.browser.evaluate("document.getElementById('name').focus()")
for letter in 'Аня Петрова':
    page.browser.send('Input.insertText', text=letter)
page.browser.pump(0.1)
check('letters typed into the name answer nothing', page.state()['squares'] == state['squares'])
requests = len(server.requests)
page.press('#repeat')
state = page.open()
check('the name is there again after a new visit, before a run',
      page.browser.evaluate("document.getElementById('name').value") == 'Аня Петрова'
      and page.rect('#name')['height'] > 0)
sent = [path for path, _, _ in server.requests if 'Петрова' in path or '%D0%9F' in path]
check(f'and the name was never sent ({len(server.requests) - requests} requests since, none with it)', not sent)
check(f'nothing was written to the console as an error ({page.errors()[:3]})', not page.errors())
page.close()

# --- Sharing, the clipboard of a plain HTTP page, "Выход" ---------------------------------------

page = Page(server, 360, 640, mobile=True, scripts=(SHARE, INSECURE))
page.open('?variant=7')
page.run(items)
text = page.state()['result'] or ''
check(f'a run with no mistakes says so ({text.splitlines()[-1:]})', 'Оценка 5' in text and 'Ошибок нет' in text)
check('"Поделиться" is offered', not page.browser.evaluate("document.getElementById('share').hidden"))
page.tap('#share')
shared = page.browser.evaluate('window.shared')
check(f'and hands the result to the share sheet ({shared and shared.get("title")})',
      shared and shared.get('text') == text and shared.get('title') == 'Сорвенка')
page.tap('#copy')
page.browser.pump(0.2)
check('where the page may not write the clipboard, "Скопировать" copies the result through a selection',
      page.clipboard() == text and page.browser.evaluate("document.getElementById('result-said').textContent")
      == 'Скопировано.')
page.tap('#exit')
state = page.state()
check('after "Выход" the result stays to be handed in', state['screen'] == 'closed' and state['result'] == text)
page.close()
server.stop()

finish('the link and the result in Chromium')
