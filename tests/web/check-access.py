#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the page as a screen reader meets it, in Chromium through the
DevTools protocol (tools/test-web runs this):

    check-access.py SITE

The first Tab from the program's window reaches the page's own button, in
Russian, and no English one; once it is pressed, Chromium's accessibility
tree has the desktop's names and descriptions and follows the screen; the
live region tells each answer's news once and in order, for answers typed
and pressed, then the result; "Повторить" and "Выход" work from the layer."""

import re
import sys
import time

from checks import check, fatal, finish
from devtools import Browser
from siteserver import SiteServer

site = sys.argv[1]


# Each text the live region is given, in order, from the page's first line.
RECORDER = '''
document.addEventListener('DOMContentLoaded', () => {
    window.news = [];
    const region = document.getElementById('news');
    new MutationObserver(() => { if (region.textContent) window.news.push(region.textContent); })
        .observe(region, { childList: true, subtree: true, characterData: true });
});
'''

OWL = ('Сова', 'Серая сова с жёлтыми глазами читает оранжевую книгу')


class Reader:
    """The page, and what Chromium's accessibility tree tells of it."""

    def __init__(self, server):
        self.browser = Browser(1000, 700)
        self.browser.send('Page.addScriptToEvaluateOnNewDocument', source=RECORDER)
        self.browser.send('Accessibility.enable')
        self.browser.navigate(server.url())

    def tree(self):
        """(role, name, description, checked, focused) of the nodes a screen reader is given."""
        nodes = []
        for node in self.browser.send('Accessibility.getFullAXTree')['nodes']:
            if node.get('ignored'):
                continue
            properties = {p['name']: p['value'].get('value') for p in node.get('properties', [])}
            nodes.append((node.get('role', {}).get('value'), node.get('name', {}).get('value', ''),
                          node.get('description', {}).get('value', ''), properties.get('checked'),
                          bool(properties.get('focused'))))
        return nodes

    def named(self, role):
        return [node for node in self.tree() if node[0] == role]

    def texts(self):
        """The window's labels, as the layer reads them."""
        return self.browser.evaluate("Array.from(document.querySelectorAll('#reader > div:not([role])'), e => e.textContent)")

    def window(self):
        return next((name for role, name, *_ in self.tree() if role == 'application'), None)

    def news(self):
        return self.browser.evaluate('window.news')

    def key(self, key, code, text=None, virtual=0, shift=False):
        down = dict(key=key, code=code, windowsVirtualKeyCode=virtual, modifiers=8 if shift else 0)
        if text:
            down.update(text=text, unmodifiedText=text)
        self.browser.send('Input.dispatchKeyEvent', type='keyDown', **down)
        self.browser.send('Input.dispatchKeyEvent', type='keyUp', key=key, code=code, windowsVirtualKeyCode=virtual)
        self.browser.pump(0.1)

    def focused(self):
        return self.browser.evaluate("document.activeElement.dataset?.id ? document.activeElement.textContent"
                                     " : document.activeElement.id")

    def press(self, name):
        """A screen reader's press: the element's default action, a click on it."""
        self.browser.evaluate(f"""Array.from(document.querySelectorAll('#reader [data-id]'))
            .find(e => e.textContent === {name!r}).click()""")
        self.browser.pump(0.2)

    def wait(self, test, timeout=10):
        deadline = time.monotonic() + timeout
        while not test():
            if time.monotonic() > deadline:
                return False
            self.browser.pump(0.05)
        return True


def letters(text):
    return re.sub(r'[^а-яё]', '', text.lower())


def spoken_word(news):
    """The word a piece of news ends on, in letters only, without its gap."""
    return letters(news.split('. ')[-1].removeprefix('Слово ').replace(', пропуск, ', ''))


server = SiteServer(site).start()
page = Reader(server)
if not page.browser.wait_for("document.getElementById('notice').hidden", 60):
    fatal('the program did not start within 60 s')

# --- Turning it on ----------------------------------------------------------------------

page.key('Tab', 'Tab', virtual=9)
check(f'the first Tab from the program reaches the page\'s button ({page.focused()!r})', page.focused() == 'reader-on')
buttons = [name for role, name, *_ in page.named('button')]
check(f'it is named in Russian, and Qt\'s English one is not there ({buttons})',
      'Включить чтение с экрана' in buttons and not any('Screen Reader' in b for b in buttons))
# From the page itself (a click beside the box) too: Qt's windows are no
# stops of Tab.
page.browser.click(4, 4)
page.browser.pump(0.2)
page.key('Tab', 'Tab', virtual=9)
check(f'and so does the first Tab from the page beside the box ({page.focused()!r})', page.focused() == 'reader-on')
page.key('Enter', 'Enter', '\r', 13)
radios = page.named('radio')
if not check(f'once pressed, the 20 choices are radio buttons named 1 to 20 ({[r[1] for r in radios]})',
             [r[1] for r in radios] == [str(n) for n in range(1, 21)] and all(r[3] == 'false' for r in radios)):
    fatal('the layer did not come on; nothing more to check')
check('a choice has the focus, as on the desktop\'s start screen', any(r[4] for r in radios))
images = page.named('image')
check(f'the owl is named and described as on the desktop ({images[:1]})', any(i[1:3] == OWL for i in images))
check(f'the window is named "Сорвенка" ({page.window()!r})', page.window() == 'Сорвенка')
texts = page.texts()
check(f'the start screen\'s texts are read ({texts})', 'Выберите вариант' in texts and 'Нажмите на номер варианта' in texts)

# As on the desktop, the choices are one stop of Tab, and the arrows move
# among them; Tab then leaves the box.
moves = []
for key in ('ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp'):
    page.key(key, key)
    moves.append(page.focused())
check(f'the arrows move among the choices as on the desktop ({moves})', moves == ['4', '5', '10', '9', '4'])
page.key('Tab', 'Tab', virtual=9)
check(f'Tab then leaves the box ({page.focused()!r})', page.browser.evaluate('document.activeElement.tagName') == 'A')
page.key('Tab', 'Tab', virtual=9, shift=True)
check(f'and Shift+Tab comes back to the choice ({page.focused()!r})', page.focused() == '4')

# --- A drill from the keyboard --------------------------------------------------------------

for key in ('ArrowLeft', 'ArrowLeft', 'ArrowLeft'):
    page.key(key, key)
check(f'the arrows reach choice 1 ({page.focused()!r})', page.focused() == '1')
page.key('Enter', 'Enter', '\r', 13)
check(f'Enter on choice 1 opens "Вариант 1" ({page.window()!r})', page.wait(lambda: page.window() == 'Вариант 1'))
if not check(f'the drill\'s news is its word, said with its gap in words ({page.news()})',
             page.wait(lambda: len(page.news()) == 1) and page.news()[0].startswith('Слово ')
             and ', пропуск, ' in page.news()[0]):
    sys.exit(1)
buttons = {name: description for role, name, description, *_ in page.named('button')}
check(f'the letter buttons are named and described as on the desktop ({buttons})',
      buttons.get('е') == 'Клавиша Е' and buttons.get('и') == 'Клавиша И' and 'Повторить' in buttons and 'Выход' in buttons)


def squares():
    return [(name, description) for role, name, description, *_ in page.named('image') if name.startswith('Ответ ')]


def prompt():
    """The word on display, in letters only: the drill's first label."""
    texts = page.texts()
    return letters(texts[0]) if texts and texts[0] not in ('Правильных ответов -', 'Время -') else ''


# 20 answers: by typed letters, Cyrillic and Latin, and by a screen reader's
# presses on the buttons, in turn.
ways = [('key', 'е', 'KeyT'), ('key', 'i', 'KeyI'), ('press', 'е', None), ('press', 'и', None), ('key', 'и', 'KeyB')]
told = page.news()
in_order = True
for k in range(20):
    way, letter, code = ways[k % len(ways)]
    word = spoken_word(told[-1])
    if way == 'key':
        page.key(letter, code, letter)
    else:
        page.press(letter)
    if not page.wait(lambda: len(page.news()) > len(told)):
        in_order = check(f'answer {k + 1} ({way} "{letter}") brings news', False)
        break
    page.browser.pump(0.3)  # and nothing more
    told = page.news()
    latest = told[-1]
    name, note = squares()[k]
    right = name.endswith(': верно')
    verdict_fits = latest.startswith('Верно. ') if right else latest.startswith('Неверно, пишется ')
    # The word answered is the one the news before named.
    answered_fits = right or letters(latest.split('. ')[0].removeprefix('Неверно, пишется ').split(',')[0]) \
        .replace('е', '').replace('и', '') == word.replace('е', '').replace('и', '')
    ahead = [s[0] for s in squares()[k + 1:]]
    rest_fits = all(n.endswith('нет ответа') for n in ahead)
    if k < 19:
        status_fits = spoken_word(latest) == prompt()
    else:
        status_fits = bool(re.search(r'\. Правильных ответов \d+\. (Оценка [345]|Учи правила!)$', latest))
    if not (len(told) == k + 2 and verdict_fits and answered_fits and rest_fits and note and status_fits):
        in_order = check(f'answer {k + 1} ({way} "{letter}"): news {latest!r} once, square {name!r} ({note!r}),'
                         f' word on display {prompt()!r}', False)
check('each of 20 answers, typed and pressed, is told once and in order: its verdict, the reason after a mistake,'
      ' and the next word (the result after the last), and the squares\' names and notes follow', in_order)
right = sum(1 for name, _ in squares() if name.endswith(': верно'))
texts = page.texts()
check(f'the score and grade are read at the end ({texts})', str(right) in texts and any(
    t in texts for t in ('Оценка 5', 'Оценка 4', 'Оценка 3', 'Учи правила!')))
grade = next((description for role, name, description, *_ in page.tree()
              if description and not name.startswith('Ответ ') and 'спряжение' in description), None)
check(f'after mistakes the grade is described with the words answered wrong ({(grade or "")[:40]!r}…)',
      right == 20 or grade)
result = told[-1].split('. ', 1)[1]
page.key('е', 'KeyT', 'е')
check('a letter after the end tells the result again, once',
      page.wait(lambda: len(page.news()) == 22) and page.news()[-1] == result)
page.browser.pump(1.2)
check(f'nothing is told twice or late ({len(page.news())} pieces of news)', len(page.news()) == 22)

# --- "Повторить" and "Выход" as a screen reader presses them -----------------------------------

page.press('Повторить')
check('"Повторить" returns to the start screen', page.wait(lambda: page.window() == 'Сорвенка'))
check(f'with the focus on a choice ({page.focused()!r})', page.focused() in [str(n) for n in range(1, 21)])
page.press('7')
check('a press on choice 7 opens "Вариант 7"', page.wait(lambda: page.window() == 'Вариант 7'))
check('and tells its word', page.wait(lambda: len(page.news()) == 23) and page.news()[-1].startswith('Слово '))
check('its squares start unanswered', all(name.endswith('нет ответа') for name, _ in squares()))
page.press('Выход')
closed = page.browser.wait_for("!document.getElementById('notice').hidden && document.getElementById('message').textContent", 10)
check(f'"Выход" ends the drill and the page says so ({closed!r})', closed == 'Тренажёр закрыт.')
check('the layer is gone with the program', not page.named('application') and not page.named('radio'))
page.browser.close()
server.stop()

finish('the page for a screen reader')
