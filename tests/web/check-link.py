#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a teacher's link and the result a pupil hands back, in Chromium
(tools/test-web runs this after check-site.py).

    check-link.py SITE SOURCE OUT

SITE is build-web/site, SOURCE the project's tree (variant 7's words are
read from its content), OUT where the screenshots seen go."""

import json
import os
import re
import sys
import time

from checks import check, finish
from devtools import Browser
from siteserver import SiteServer

site, source, out = sys.argv[1:4]
os.makedirs(out, exist_ok=True)


def variant_items(number):
    """A variant's prompts with their letters, as the program's content holds them."""
    with open(os.path.join(source, 'content/variantbank.cpp'), encoding='utf-8') as file:
        bank = file.read()
    block = re.search(r'\{%d, u"Вариант %d", \d+, \{\{(.*?)\}\}\}' % (number, number), bank, re.S).group(1)
    return {prompt: {'E': 'е', 'I': 'и'}[letter] for prompt, letter in re.findall(r'\{u"([^"]+)", ([EI])\}', block)}


def written(prompt, letter):
    return re.sub(r'\.+', letter, prompt, count=1)


VARIANT_7 = variant_items(7)
QT_ROOT = "document.querySelector('#qt-shadow-container')?.shadowRoot"
ON_DISPLAY = f"""Array.from({QT_ROOT}?.querySelectorAll('.qt-window') ?? [])
    .find(w => w.style.display !== 'none' && !w.classList.contains('inactive'))"""
KEY_CODE = {'е': 'KeyT', 'и': 'KeyB'}
REPEAT = (376, 424)
EXIT = (532, 424)
# A stand-in for the Web Share API, which Chromium on Linux lacks: it keeps
# what it was given. And the clipboard as a page on plain HTTP has it: not
# to be written through the API.
SHARE = 'navigator.share = (data) => { window.shared = data; return Promise.resolve(); };'
INSECURE = 'navigator.clipboard.writeText = () => Promise.reject(new DOMException("insecure", "NotAllowedError"));'


class LinkPage:
    """One browser on the page at an address, and what the pupil sees and does there."""

    def __init__(self, server, script=None):
        self.server = server
        self.browser = Browser()
        # Headless, the page never has the focus the clipboard asks for.
        self.browser.send('Emulation.setFocusEmulationEnabled', enabled=True)
        self.browser.send('Browser.grantPermissions', origin=server.url().rstrip('/'),
                          permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
        if script:
            self.browser.send('Page.addScriptToEvaluateOnNewDocument', source=script)

    def close(self):
        self.browser.close()

    def open(self, path):
        """Navigates and waits for the program's first window; its title."""
        self.browser.console.clear()
        self.browser.navigate(self.server.url(path))
        return self.browser.wait_for(f"document.getElementById('notice').hidden && {self.title_js()}", 60) or ''

    @staticmethod
    def title_js():
        return f"(({ON_DISPLAY})?.querySelector('.window-name, .title') || {{}}).textContent"

    def title(self):
        return self.browser.evaluate(self.title_js()) or ''

    def texts(self):
        """What the window on display tells a screen reader, through the page's own layer."""
        return self.browser.evaluate("Array.from(document.querySelectorAll('#reader [data-id]'), e => e.textContent)")

    def prompt(self):
        return next((text for text in self.texts() if text in VARIANT_7), None)

    def turn_reader_on(self):
        self.browser.evaluate("document.getElementById('reader-on').click()")
        self.browser.pump(0.3)

    def key(self, letter):
        self.browser.key(letter, KEY_CODE[letter])
        self.browser.pump(0.1)

    def press_in_box(self, point):
        self.scroll_to('#frame')
        box = self.rect('#frame')
        x, y = box['x'] + point[0], box['y'] + point[1]
        self.browser.press(x, y)
        self.browser.release(x, y)
        self.browser.pump(0.3)

    def scroll_to(self, selector):
        """As the pupil scrolls the page to see an element whole."""
        self.browser.evaluate(f"document.querySelector('{selector}').scrollIntoView({{block: 'nearest'}})")
        self.browser.pump(0.1)

    def click(self, selector):
        self.scroll_to(selector)
        rect = self.rect(selector)
        self.browser.click(rect['x'] + rect['width'] / 2, rect['y'] + rect['height'] / 2)
        self.browser.pump(0.3)

    def result(self):
        """The result under the box: None while hidden, else its text."""
        return self.browser.evaluate(
            "document.getElementById('result').hidden ? null : document.getElementById('result-text').textContent")

    def rect(self, selector):
        """Where an element is on the page, whatever the page's scrolling: its
        box in the viewport, and its top in the page as page_y."""
        return json.loads(self.browser.evaluate(f"""(() => {{
            const box = document.querySelector('{selector}').getBoundingClientRect();
            return JSON.stringify({{x: box.x, y: box.y, width: box.width, height: box.height,
                                   page_y: box.y + window.scrollY}});
        }})()"""))

    def said(self, prefix):
        return [text for _, text in self.browser.console if text.startswith(prefix)]


def run(page, wrong):
    """Answers a whole run of variant 7, wrong where the answer's number
    (0..19) is in wrong; the words answered wrong, as written, in order."""
    mistakes = []
    for k in range(20):
        prompt = page.prompt()
        if prompt is None:
            return None
        letter = VARIANT_7[prompt]
        if k in wrong:
            letter = 'и' if letter == 'е' else 'е'
            mistakes.append(written(prompt, VARIANT_7[prompt]))
        page.key(letter)
        deadline = time.monotonic() + 5
        while k < 19 and page.prompt() == prompt and time.monotonic() < deadline:
            page.browser.pump(0.05)
    return mistakes


server = SiteServer(site).start()

# --- Addresses that open a variant, and those that do not ---------------------------

page = LinkPage(server)
for path, title in (('?variant=7', 'Вариант 7'), ('index.html?variant=7', 'Вариант 7'),
                    ('?variant=20', 'Вариант 20'), ('?variant=7&utm_source=messenger', 'Вариант 7'),
                    ('', 'Сорвенка'), ('?variant=0', 'Сорвенка'), ('?variant=21', 'Сорвенка'),
                    ('?variant=7a', 'Сорвенка'), ('?variant=', 'Сорвенка'), ('?variant', 'Сорвенка'),
                    ('?variant=7&variant=7', 'Сорвенка'), ('?variant=%0A7', 'Сорвенка')):
    shown = page.open(path)
    check(f'"{path or "the folder"}" opens "{title}" ({shown!r})', shown == title)
    told = page.said('sorvenka:')
    if title == 'Сорвенка' and path:
        check(f'  and the program says why, naming 1 to 20 ({told})', len(told) == 1 and 'от 1 до 20' in told[0])
    else:
        check('  and the program says nothing of its arguments', not told)
page.open('?variant=7')
page.turn_reader_on()
prompt = page.prompt()
check(f'variant 7\'s drill shows one of variant 7\'s words ({prompt!r})', prompt is not None)
check('no result shows while the run is open', page.result() is None)

# --- A full run with known mistakes: the result under the box ------------------------

box_before = page.rect('#frame')
mistakes = run(page, wrong={0, 6, 13})
text = page.browser.wait_for("document.getElementById('result').hidden ? '' : "
                             "document.getElementById('result-text').textContent", 5) or ''
print(text)
lines = text.split('\n')
check(f'after the run the result shows under the box, in seven lines ({len(lines)})', len(lines) == 7)
check('it names the program and the variant', lines[:2] == ['Сорвенка', 'Вариант 7'])
check(f'it gives the local date and time ({lines[2:3]})',
      len(lines) > 2 and re.fullmatch(r'\d\d\.\d\d\.\d{4} \d\d:\d\d', lines[2])
      and lines[2][:10] in (time.strftime('%d.%m.%Y'), time.strftime('%d.%m.%Y', time.localtime(time.time() - 60))))
check('it gives 17 right out of 20 and the grade as shown',
      lines[3:5] == ['Правильных ответов: 17 из 20', 'Учи правила!'])
check(f'it gives the seconds ({lines[5:6]})', len(lines) > 5 and re.fullmatch(r'Время: \d+ с', lines[5]))
check(f'it names exactly the words answered wrong, as written ({mistakes})',
      mistakes and lines[6:] == ['Ошибки: ' + ', '.join(mistakes)])
box_after = page.rect('#frame')
panel = page.rect('#result')
footer = page.rect('footer')
place = ('x', 'page_y', 'width', 'height')
check(f'the box stays 609×463 where it was on the page ({box_after})',
      [box_after[k] for k in place] == [box_before[k] for k in place]
      and (box_after['width'], box_after['height']) == (609, 463))
check('the result lies under the box, as wide as it, and the footer under the result',
      panel['y'] >= box_after['y'] + box_after['height'] and panel['width'] == box_after['width']
      and footer['y'] >= panel['y'] + panel['height'])
check('the page is not scrolled under the pupil', page.browser.evaluate('window.scrollY') == 0)
page.browser.screenshot(os.path.join(out, 'web-result.png'))

# The clipboard, with the button as a pupil presses it.
page.click('#copy')
copied = page.browser.evaluate('navigator.clipboard.readText()', await_promise=True)
check('"Скопировать" puts the result on the clipboard', copied == text)
check('and says so', page.browser.evaluate("document.getElementById('result-said').textContent") == 'Скопировано.')
check('"Поделиться" is offered only where the browser can share',
      page.browser.evaluate("document.getElementById('share').hidden === !navigator.share"))

page.press_in_box(REPEAT)
check('"Повторить" takes the result away', page.title() == 'Сорвенка' and page.result() is None)
errors = [t for level, t in page.browser.console if level in ('error', 'exception')]
check(f'nothing was written to the console as an error ({errors[:3]})', not errors)
page.close()

# --- Sharing, the clipboard of a plain HTTP page, a new start ----------------------

page = LinkPage(server, script=SHARE + INSECURE)
page.open('?variant=7')
page.turn_reader_on()
mistakes = run(page, wrong=set())
text = page.browser.wait_for("document.getElementById('result').hidden ? '' : "
                             "document.getElementById('result-text').textContent", 5) or ''
check(f'a run with no mistakes says so ({text.splitlines()[-1:]})',
      text.endswith('\nОценка 5\n' + text.split('\n')[5] + '\nОшибок нет'))
check('"Поделиться" is offered', not page.browser.evaluate("document.getElementById('share').hidden"))
page.click('#share')
shared = page.browser.evaluate('window.shared')
check(f'and hands the result to the share sheet ({shared and shared.get("title")})',
      shared and shared.get('text') == text and shared.get('title') == 'Сорвенка')
page.click('#copy')
copied = page.browser.evaluate('navigator.clipboard.readText()', await_promise=True)
check('where the page may not write the clipboard, "Скопировать" copies the result through a selection',
      copied == text and page.browser.evaluate("document.getElementById('result-said').textContent") == 'Скопировано.')
page.press_in_box(EXIT)
page.browser.wait_for("!document.getElementById('again').hidden", 10)
check('after "Выход" the result stays to be handed in', page.result() == text)
page.browser.evaluate("document.getElementById('again').click()")
check('"Начать снова" opens the link\'s variant afresh, with no result',
      page.browser.wait_for(f"document.getElementById('notice').hidden && {LinkPage.title_js()}", 60) == 'Вариант 7'
      and page.result() is None)

# --- Offline: the service worker answers for the page whatever its query --------------

check('a service worker keeps the page', page.browser.wait_for('navigator.serviceWorker.controller !== null', 20))
server.stop()
for path in ('?variant=12', 'index.html?variant=3', '?variant=99'):
    shown = page.open(path)
    expected = {'?variant=12': 'Вариант 12', 'index.html?variant=3': 'Вариант 3'}.get(path, 'Сорвенка')
    check(f'with the server stopped "{path}" opens "{expected}" ({shown!r})', shown == expected)
server.start()
page.close()

finish('the link and the result in Chromium')
