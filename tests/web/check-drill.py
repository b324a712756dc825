#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the start screen and a drill in Chromium as a pupil uses them
(tools/test-web runs this): the choices and what opens them, the focus,
the letter keys and what does not answer, presses, clicks and taps, the
live region's news, the squares' notes, the seconds, the end of a run,
"Повторить" and "Выход".

    check-drill.py SITE SOURCE

SITE is build-web/site, SOURCE the project's tree (variant 7's words are
read from its content)."""

import re
import sys

from checks import check, finish
from page import KEY_CODES, Page, choice, other, variant_items
from siteserver import SiteServer

site, source = sys.argv[1:3]
items = variant_items(source, 7)
server = SiteServer(site).start()
page = Page(server)

# --- The start screen, and what opens a choice ---------------------------------------

state = page.open()
tree = page.accessible()
radios = [name for role, name, _ in tree if role == 'radio']
check(f'a screen reader is given one group "Выберите вариант" of 20 radios ({radios[:5]}…)',
      ('group', 'Выберите вариант') in {(role, name) for role, name, _ in tree}
      and sorted(radios, key=int) == [str(n) for n in range(1, 21)])
check(f'the start screen shows the 20 choices "1" to "20" ({state["choices"][:3]}…)',
      state['screen'] == 'start' and state['choices'] == [str(n) for n in range(1, 21)])
check('they form one radio group named "Выберите вариант"',
      page.browser.evaluate("document.querySelector('#choices legend').textContent") == 'Выберите вариант'
      and page.browser.evaluate("new Set(Array.from(document.querySelectorAll('#choices-grid input'),"
                                " (c) => c.name)).size") == 1)
page.key('Tab', 'Tab')
check(f'none is selected and the first Tab comes to "2", as on the desktop ({page.state()["focus"]})',
      state['checked'] is None and page.state()['focus'] == '2')
order = []
for _ in range(5):
    page.key('ArrowRight', 'ArrowRight')
    order.append(page.state()['focus'])
check(f'the arrows go on in the desktop\'s order ({order})', order == ['3', '4', '5', '1', '6'])
for name, act in (('a right press', lambda: page.press(choice(7), button='right')),
                  ('the arrow keys', lambda: [page.key('ArrowRight', 'ArrowRight') for _ in range(2)]),
                  ('Space on a choice', lambda: page.key(' ', 'Space'))):
    act()
    check(f'{name}: nothing opens', page.state()['screen'] == 'start')
page.browser.evaluate("document.querySelector('#choices-grid input[value=\"9\"]').focus()")
page.key('Enter', 'Enter', text='\r')
check(f'Enter on a choice opens it, as a screen reader\'s press ({page.state()["heading"]})',
      page.state()['heading'] == 'Вариант 9')
page.press('#repeat')
state = page.choose(7)
check(f'a left press on "7" opens "Вариант 7" ({state["heading"]})',
      state['screen'] == 'drill' and state['heading'] == 'Вариант 7' and state['title'].startswith('Вариант 7'))
check(f'with one of its words ({state["word"]}), all squares unanswered, "0" seconds, no score or grade',
      state['word'] in items and state['squares'] == [''] * 20 and state['seconds'] == '0'
      and state['score'] is None and state['grade'] is None)
check(f'the focus on "Повторить", the first of its focus order ({state["focus"]})', state['focus'] == 'repeat')
check(f'a button read there tells the word, gap in words ({state["status"]!r})',
      state['status'].startswith('Слово ') and 'пропуск' in state['status']
      and page.browser.evaluate("document.getElementById('repeat').getAttribute('aria-describedby')") == 'status')
page.browser.pump(2.2)
check(f'the seconds count ({page.state()["seconds"]})', page.state()['seconds'] in ('2', '3'))
state = page.state()

# --- What a screen reader is given -----------------------------------------------------------

tree = page.accessible()
roles = {(role, name) for role, name, _ in tree}
check('the drill is one tool bar named by its title, with the four buttons in it',
      {('toolbar', 'Вариант 7'), ('button', 'е'), ('button', 'и'), ('button', 'Повторить'), ('button', 'Выход')}
      <= roles)
check('the squares say they are unanswered', ('button', 'Ответ 1: нет ответа') in roles)
described = {name: description for role, name, description in tree if role == 'button'}
check(f'the buttons tell the word as their description ({described.get("е")!r})',
      described.get('е') == state['status'] and described.get('Выход') == state['status'])
check('one live region', page.browser.evaluate("document.querySelectorAll('[aria-live]').length") == 1)
english = [text for _, name, description in tree for text in (name, description)
           if re.search(r'[A-Za-z]{2,}', text)]
check(f'nothing it is told is in English ({english[:3]})', not english)

# --- Keys -------------------------------------------------------------------------------

answered = 0


def squares_now():
    return sum(1 for s in page.state()['squares'] if s)


for key in ('е', 'Е', 'e', 'E', 'и', 'И', 'i', 'I'):
    word = page.state()['word']
    page.key(key)
    news = page.news()
    answered += 1
    right = page.state()['squares'][answered - 1]
    expected = 'right' if {'е': 'е', 'Е': 'е', 'e': 'е', 'E': 'е'}.get(key, 'и') == items[word] else 'wrong'
    check(f'key "{key}" ({KEY_CODES[key]}) answers "{word}": square {answered} {right}',
          squares_now() == answered and right == expected and len(news) == answered)
for modifiers in (('Ctrl',), ('Alt',), ('Meta',), ('Ctrl', 'Shift')):
    page.key('е', modifiers=modifiers)
    check(f'{"+".join(modifiers)}+е answers nothing', squares_now() == answered)
# A held key: one press, the keyboard's repeats, one release.
page.browser.send('Input.dispatchKeyEvent', type='keyDown', key='и', code='KeyB', text='и', unmodifiedText='и')
for _ in range(3):
    page.key('и', repeat=True)
page.browser.send('Input.dispatchKeyEvent', type='keyUp', key='и', code='KeyB')
page.browser.pump(0.1)
answered += 1
check(f'a held key answers once ({squares_now()} of {answered})', squares_now() == answered)
check(f'each answer told once in the live region ({len(page.news())} pieces for {answered})',
      len(page.news()) == answered and len(set(page.news())) == answered)
first = page.news()[0]
check(f'the news is core\'s: a verdict and the next word ({first!r})',
      first.startswith(('Верно', 'Неверно')) and 'Слово ' in first)

# --- Presses: the buttons, and the squares' notes -------------------------------------

for letter in ('е', 'и'):
    page.answer(letter, 'press')
    answered += 1
    check(f'a click on "{letter}" answers', squares_now() == answered)
page.press('.square')
note = page.browser.evaluate("document.getElementById('note').hidden ? null : document.getElementById('note')"
                             ".textContent")
check(f'an answered square pointed at shows its note ({note!r})', note and ' — ' in note)
name = page.browser.evaluate("document.querySelector('.square').getAttribute('aria-label')")
described = page.browser.evaluate("document.getElementById(document.querySelector('.square')"
                                  ".getAttribute('aria-describedby')).textContent")
check(f'and tells a screen reader its state and note ({name!r})',
      name in ('Ответ 1: верно', 'Ответ 1: неверно') and described == note)
NOTE = "document.getElementById('note').hidden ? null : document.getElementById('note').textContent"
page.browser.evaluate("document.getElementById('letter-e').focus()")
x, y = page.centre('#squares li:nth-child(2) .square')
page.browser.send('Input.dispatchMouseEvent', type='mouseMoved', x=x, y=y)
page.browser.pump(0.1)
second = page.browser.evaluate("document.getElementById('note-1').textContent")
check(f'the pointer resting on another square shows that one\'s note ({second!r})',
      page.browser.evaluate(NOTE) == second and second != note)
page.browser.send('Input.dispatchMouseEvent', type='mouseMoved', x=5, y=5)
page.browser.pump(0.1)
check('and the note goes with the pointer', page.browser.evaluate(NOTE) is None)
page.browser.evaluate("document.querySelectorAll('.square')[2].focus()")
page.browser.pump(0.1)
check('the focus on a square shows its note',
      page.browser.evaluate(NOTE) == page.browser.evaluate("document.getElementById('note-2').textContent"))
page.browser.evaluate("document.getElementById('letter-e').focus()")
page.browser.pump(0.1)
check('and the note goes with the focus', page.browser.evaluate(NOTE) is None)
unanswered = page.browser.evaluate("document.querySelectorAll('.square')[19].getAttribute('aria-label')")
check(f'an unanswered square says so ({unanswered!r})', unanswered == 'Ответ 20: нет ответа')

# --- The end of the run -------------------------------------------------------------------

before = len(page.news())
mistakes = page.run(items, wrong={answered, answered + 1}, start=answered)
state = page.state()
rights = state['squares'].count('right')
check(f'twenty answers end the run: score {state["score"]!r}, grade {state["grade"]!r}',
      state['squares'].count('') == 0 and state['score'] == f'Правильных ответов - {rights}'
      and state['grade'] == {20: 'Оценка 5', 19: 'Оценка 4', 18: 'Оценка 3'}.get(rights, 'Учи правила!'))
check('the word goes', state['word'] is None)
x, y = page.centre('#grade')
page.browser.send('Input.dispatchMouseEvent', type='mouseMoved', x=x, y=y)
page.browser.pump(0.1)
told = page.browser.evaluate(NOTE) or ''
check(f'the grade pointed at lists the mistakes with the rule ({told[:40]!r}…)',
      told.startswith('Ошибки') and all(word in told for word in mistakes))
page.browser.send('Input.dispatchMouseEvent', type='mouseMoved', x=5, y=5)
news = page.news()
check(f'the last answer\'s news gives the result ({news[-1]!r})',
      len(news) == 20 and f'Правильных ответов {rights}' in news[-1])
check(f'the result to hand in shows, its mistakes the words answered wrong ({mistakes})',
      state['result'] and all(word in next((line for line in state['result'].split('\n')
                                            if line.startswith('Ошибки: ')), '') for word in mistakes))
seconds = state['seconds']
page.browser.pump(1.5)
check(f'the seconds stand still ({seconds})', page.state()['seconds'] == seconds)
page.key('е')
check('a letter after the end changes nothing and tells the result again',
      page.state()['squares'] == state['squares'] and page.news()[-1].startswith('Правильных ответов'))
page.key('Tab', 'Tab')
focus = page.state()['focus']
page.key('Tab', 'Tab')
check(f'Tab goes to the result and then to "Скопировать" ({focus}, {page.state()["focus"]})',
      focus == 'result-text' and page.state()['focus'] == 'copy')
page.browser.evaluate("document.getElementById('letter-e').focus()")
page.set_clipboard('')
page.key('с', 'KeyC', modifiers=('Ctrl',))
page.browser.pump(0.2)
check('Ctrl+C on the finished drill copies the result', page.clipboard() == state['result'])

# --- "Повторить" ------------------------------------------------------------------------------

page.browser.evaluate("document.getElementById('repeat').focus()")
page.key(' ', 'Space')
page.key('Enter', 'Enter', text='\r')
check('Space or Enter on "Повторить" does nothing', page.state()['screen'] == 'drill')
page.press('#repeat', button='right')
check('a right press on "Повторить" does nothing', page.state()['screen'] == 'drill')
page.press('#repeat')
state = page.state()
check(f'a left press gives the start screen with "7" selected and focused ({state["checked"]}, {state["focus"]})',
      state['screen'] == 'start' and state['checked'] == '7' and state['focus'] == '7')
check('and takes the result away', state['result'] is None)
state = page.choose(7)
check(f'"7" again: a fresh run, "0" seconds, its first word the one the last run left ({state["word"]})',
      state['squares'] == [''] * 20 and state['seconds'] == '0' and state['word'] in items
      and state['score'] is None)
check('no answer of the old run is told again', len(page.news()) == len(news) + 1)

# --- "Выход" -------------------------------------------------------------------------------------

page.press('#exit')
state = page.state()
check(f'"Выход" closes the drill ({state["closed"]!r}) and offers a new start',
      state['screen'] == 'closed' and state['closed'] == 'Тренажёр закрыт.' and state['focus'] == 'again')
page.press('#again')
page.browser.wait_for("document.querySelectorAll('#choices-grid input').length === 20", 20)
check('"Начать снова" gives the start screen', page.state()['screen'] == 'start')
check(f'nothing was written to the console as an error ({page.errors()[:3]})', not page.errors())
page.close()

# --- The focus where the desktop puts it, and a phone's taps ------------------------------------

page = Page(server)
for variant, button in ((1, 'exit'), (2, 'repeat'), (12, 'repeat'), (13, 'letter-e'), (14, 'letter-i'),
                        (20, 'letter-i')):
    state = page.open(f'?variant={variant}')
    check(f'variant {variant}\'s drill has the focus on "{button}" ({state["focus"]})', state['focus'] == button)
page.close()

page = Page(server, 360, 640, mobile=True)
page.open()
state = page.choose(7, 'tap')
check(f'a tap on "7" opens it ({state["heading"]})', state['heading'] == 'Вариант 7')
for k, letter in enumerate(('е', 'и', other('и'))):
    page.answer(letter, 'tap')
    check(f'a tap on "{letter}" answers at once ({squares_now()})', squares_now() == k + 1)
page.tap('.square')
check('a tap on an answered square shows its note',
      page.browser.evaluate("!document.getElementById('note').hidden"))
page.tap('#repeat')
check('a tap on "Повторить" gives the start screen', page.state()['screen'] == 'start')
page.close()
server.stop()

finish('the start screen and the drill in Chromium')
