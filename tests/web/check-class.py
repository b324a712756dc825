#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the class page in Chromium on the site as Debian's nginx serves it
(tools/test-web runs this): the link to it from the drill's page; a chat
of 30 pupils' results, made by the drill's own program, pasted with one of
them edited and one twice; the marks above the table, the rows, sorting by
keyboard and by mouse, the table copied for a spreadsheet, the print view,
a phone's width; markup in a name shown as letters; nothing asked of the
network after the page's own files and nothing kept unless the teacher
asks; and the page offline.

    check-class.py SITE SOURCE

SITE is build-web/site, SOURCE the project's tree (the variants' words are
read from its content)."""

import json
import os
import sys
import tempfile

from checks import check, fatal, finish
from nginx import Nginx
from page import Page, other, variant_items, written
from results import made_results

site, source = sys.argv[1:3]
server = Nginx(site)
VARIANTS = (3, 7, 12, 20)
items = {n: variant_items(source, n) for n in VARIANTS}
MARKUP = '<img src=x onerror="window.hacked=1"><b>Вася</b>'

# --- The runs: 30 pupils, each a variant and the answers given wrong (by number) -------------

runs = []
for k in range(30):
    wrong = [] if k % 5 == 0 else [k % 20] if k % 5 == 1 else [k % 20, (k + 7) % 20] if k % 5 == 2 \
        else [0, 1, 2, 3, 4, 5]
    name = MARKUP if k == 3 else f'Ученик {k + 1:02}'
    runs.append({'variant': VARIANTS[k % len(VARIANTS)], 'wrong': wrong, 'name': name,
                 'seconds': 15 if k == 9 else 40 + k, 'time': [2027, 12, 10 + k % 20, 10, k]})
# Pupil 2 runs variant 7 once more, later: both runs kept, the later marked.
runs.append(dict(runs[1], time=[2027, 12, 31, 10, 10], wrong=[]))

maker = Page(server)
maker.open()
anchor = maker.browser.evaluate('''JSON.stringify(Array.from(document.querySelectorAll('a'),
    (a) => [a.textContent.trim(), a.href]))''')
links = dict(json.loads(anchor))
check(f'the drill\'s page links to the class page ({links.get("Учителю: результаты класса")})',
      links.get('Учителю: результаты класса') == server.url('class.html'))
texts = made_results(maker.browser, runs, items)
# A term's runs, no two alike, for the reading of 10 MB.
term_runs = [{'variant': VARIANTS[k % len(VARIANTS)], 'wrong': [k % 20], 'name': '', 'seconds': 30 + k % 50,
              'time': [2027 + k // 8064, 1 + k // 672 % 12, 1 + k // 24 % 28, k % 24, k * 7 % 60]}
             for k in range(22500)]
term = made_results(maker.browser, term_runs, items)
maker.close()
if len(texts) != len(runs) or not all(t.startswith('Сорвенка\n') for t in texts):
    fatal(f'the drill did not make the results ({texts[:1]})')
print(texts[0])

# The chat as one messenger copies it, other messages between; pupil 5's
# score changed to full marks; pupil 8's text twice, the second a quoted reply.
edited = texts[4].replace(texts[4].split('\n')[3], 'Правильных ответов: 20 из 20')
messages = []
for k, text in enumerate(texts):
    messages.append(f'{runs[k]["name"] if k != 3 else "Мама Васи"}, [30.12.2026 18:{k:02}]\n'
                    f'{edited if k == 4 else text}')
    if k == 7:
        messages.append('Вера Сидорова, [30.12.2026 19:00]\n' + '\n'.join('> ' + line for line in text.split('\n'))
                        + '\nМолодец!')
    if k == 12:
        messages.append('Ученик 13, [30.12.2026 18:13]\nА можно я завтра ещё раз?')
chat = '\n\n'.join(messages) + '\n'


def expected_row(k):
    run = runs[k]
    words = items[run['variant']]
    right = 20 - len(run['wrong'])
    grade = {20: 'Оценка 5', 19: 'Оценка 4', 18: 'Оценка 3'}.get(right, 'Учи правила!')
    y, m, d, h, mi = run['time']
    return [run['name'], str(run['variant']), f'{d:02}.{m:02}.{y} {h:02}:{mi:02}', str(right), grade,
            str(run['seconds'])], words


ROWS = '''JSON.stringify(Array.from(document.querySelectorAll('#results tbody tr'),
    (tr) => Array.from(tr.children, (c) => c.textContent)))'''

# --- The page, and the chat pasted ----------------------------------------------------------------

page = Page(server)
page.browser.navigate(server.url('class.html'))
if not page.browser.wait_for("document.body.dataset.ready", 30):
    fatal('the class page did not load its reader')
check(f'the page is the class page ({page.browser.evaluate("document.title")})',
      page.browser.evaluate('document.title') == 'Сорвенка: результаты класса')
loaded = page.browser.evaluate("performance.getEntriesByType('resource').length")
first_request = len(page.browser.events)
page.browser.evaluate("document.getElementById('chat').focus()")
page.browser.send('Input.insertText', text=chat)
page.browser.wait_for(f"document.querySelectorAll('#results tbody tr').length >= {len(runs)}", 10)
page.browser.pump(0.3)
rows = json.loads(page.browser.evaluate(ROWS))
check(f'one row for each of the {len(runs)} results, the text pasted twice once ({len(rows)})',
      len(rows) == len(runs))

by_name = {}
for row in rows:
    by_name.setdefault(row[0], []).append(row)
faults = []
for k, run in enumerate(runs[:30]):
    want, _ = expected_row(k)
    got = by_name.get(run['name'], [None])[-1 if k != 1 else 0]
    if not got or got[:6] != want:
        faults.append((want, got))
check(f'each row gives the pupil, the variant, the date and time, the right answers, the grade and the seconds'
      f' ({faults[:1]})', not faults)
words = [row[6] for row in rows if row[0] == runs[2]['name']]
run = runs[2]
missed = [written(p, l) for p, l in items[run['variant']].items()]
check(f'and the words missed, as written ({words})', words and words[0].count(', ') == len(run['wrong']) - 1
      and all(w in missed for w in words[0].split(', ')))
marked = by_name.get(runs[4]['name'], [[]])[0]
check(f'the edited text is marked "изменён" and shows what its code says ({marked})',
      marked[7:] == ['изменён'] and marked[3] == str(20 - len(runs[4]['wrong'])))
check(f'the run faster than a second an answer is marked ({by_name.get(runs[9]["name"])})',
      by_name.get(runs[9]['name'], [[]])[0][7:] == ['быстрее секунды на ответ'])
twice = by_name.get(runs[1]['name'], [])
check(f'a pupil\'s two runs are both kept, the later marked ({[r[2] + " " + r[7] for r in twice]})',
      len(twice) == 2 and [r[7] for r in twice] == ['', 'последний'])
check(f'the name with markup is shown as its letters ({by_name.get(MARKUP, [[None]])[0][0]!r})',
      MARKUP in by_name and not page.browser.evaluate("!!document.querySelector('#results img, #results b')")
      and not page.browser.evaluate('window.hacked'))

counts = page.browser.evaluate("document.getElementById('counts').textContent")
grades = [0, 0, 0, 0]
for run in runs:
    grades[min(len(run['wrong']), 3)] += 1
want = (f'Результатов: {len(runs)}. Оценка 5: {grades[0]}, Оценка 4: {grades[1]}, Оценка 3: {grades[2]},'
        f' Учи правила!: {grades[3]}.')
check(f'above the table the count of results and of each grade ({counts})', counts == want)
rules = page.browser.evaluate("Array.from(document.querySelectorAll('#rules li'), (li) => li.textContent)")
total = sum(len(r['wrong']) for r in runs)
summed = sum(int(r.split('ошибок ')[1].split(';')[0]) for r in rules) if rules else 0
check(f'and the mistakes by rule, the most missed words with them ({rules[:2]})',
      rules and summed == total and all(r.split(':')[0] in ('I спряжение', 'II спряжение',
                                                            'исключения и разноспрягаемые', 'ударные окончания')
                                        for r in rules))
table = json.loads(page.browser.evaluate('''JSON.stringify({
    caption: document.querySelector('#results caption')?.textContent,
    columns: Array.from(document.querySelectorAll('#results thead th'), (th) => th.scope),
    rows: Array.from(document.querySelectorAll('#results tbody th'), (th) => th.scope)})'''))
check(f'a table with a caption, its headers by column and the pupils by row ({table["caption"]})',
      table['caption'] == f'Результаты учеников: {len(runs)}' and set(table['columns']) == {'col'}
      and len(table['rows']) == len(runs) and set(table['rows']) == {'row'})
check('nothing is kept on the device unless asked', page.browser.evaluate('localStorage.length') == 0)
asked = [e['params']['request']['url'] for e in page.browser.events[first_request:]
         if e.get('method') == 'Network.requestWillBeSent']
check(f'nothing asked of the network after the page\'s own {loaded} files ({asked[:3]})', not asked)

# --- Sorting, by keyboard and by mouse ------------------------------------------------------


def column(k):
    return [row[k] for row in json.loads(page.browser.evaluate(ROWS))]


def sort_state():
    return page.browser.evaluate('''JSON.stringify(Array.from(document.querySelectorAll('th[aria-sort]'),
        (th) => [th.dataset.sort, th.getAttribute('aria-sort')]))''')


page.press('th[data-sort="pupil"] button')
names = column(0)
in_order = page.browser.evaluate(f'JSON.stringify([...{json.dumps(names)}].sort((a, b) => a.localeCompare(b, "ru")))')
check(f'a press on "Ученик" sorts by name, as Russian is ordered ({names[:3]})', names == json.loads(in_order))
check(f'and says so to a screen reader ({sort_state()})', json.loads(sort_state()) == [['pupil', 'ascending']])
page.press('th[data-sort="pupil"] button')
check('a second press turns the order',
      column(0) == names[::-1] and json.loads(sort_state()) == [['pupil', 'descending']])
page.browser.evaluate("document.querySelector('th[data-sort=\"grade\"] button').focus()")
page.key('Enter', code='Enter', text='\r')
ranks = {'Оценка 5': 0, 'Оценка 4': 1, 'Оценка 3': 2, 'Учи правила!': 3}
grades_shown = [ranks[g] for g in column(4)]
check(f'Enter on "Оценка" sorts by grade, fives first ({json.loads(sort_state())})',
      grades_shown == sorted(grades_shown) and json.loads(sort_state()) == [['grade', 'ascending']])
page.browser.evaluate("document.querySelector('th[data-sort=\"variant\"] button').focus()")
page.key(' ', code='Space')
variants = [int(v) for v in column(1)]
check('Space on "Вариант" sorts by variant', variants == sorted(variants))

# --- The table copied, printed, on a phone -----------------------------------------------------

page.set_clipboard('')
page.press('#copy-table')
page.browser.wait_for("document.getElementById('said').textContent", 5)
copied = page.clipboard() or ''
lines = copied.rstrip('\n').split('\n')
check(f'"Скопировать таблицу" gives the headers and a line a row, tab apart ({lines[:2]})',
      len(lines) == len(runs) + 1 and lines[0].split('\t')[0] == 'Ученик'
      and all(len(line.split('\t')) == 8 for line in lines)
      and [line.split('\t')[1] for line in lines[1:]] == [str(v) for v in variants])
page.browser.send('Emulation.setEmulatedMedia', media='print')
shown = page.browser.evaluate('''JSON.stringify(['input', 'table-actions', 'results', 'summary'].map(
    (id) => getComputedStyle(document.getElementById(id)).display !== 'none'))''')
check(f'printed, the marks and the table without the field and the buttons ({shown})',
      json.loads(shown) == [False, False, True, True])
page.browser.send('Emulation.setEmulatedMedia', media='')
phone = Page(server, width=360, height=640, mobile=True)
phone.browser.navigate(server.url('class.html'))
phone.browser.wait_for("document.body.dataset.ready", 30)
phone.browser.evaluate("document.getElementById('chat').focus()")
phone.browser.send('Input.insertText', text=chat)
phone.browser.wait_for("document.querySelectorAll('#results tbody tr').length > 0", 10)
check('on a phone the page fits its width, the table scrolling in its own box',
      not phone.browser.evaluate('document.documentElement.scrollWidth > innerWidth + 0.5')
      and phone.browser.evaluate("document.querySelector('.table-box').scrollWidth >"
                                 " document.querySelector('.table-box').clientWidth"))
# The check box's label is its target, as the drill's choices' are.
label = phone.rect('label.check')
targets = [t for t in phone.targets() if (t[1] < 44 or t[2] < 36) and t[0] != 'remember']
check(f'and its controls are large enough for a finger ({targets[:3]}, the check box\'s label {label})',
      not targets and label['width'] >= 44 and label['height'] >= 44)
phone.close()

# --- What cannot be read, kept on asking, and offline ----------------------------------------------

cut = texts[0].rsplit('\n', 1)[0]
page.browser.evaluate("document.getElementById('chat').focus()")
page.browser.send('Input.insertText', text='\n\n' + cut)
page.browser.wait_for("!document.getElementById('unread').hidden", 5)
unread = page.browser.evaluate("document.querySelector('#unread li')?.textContent")
check(f'a text cut short is listed with why ({unread})', unread and 'обрезан' in unread)
page.browser.evaluate("window.pasted = document.getElementById('chat').value")
# A term's chat of 10 MB (UTF-16) in a file, each text in it a run of its
# own: the marks and the first rows show within a second.
with tempfile.NamedTemporaryFile('w', encoding='utf-8', suffix='.txt', delete=False) as file:
    big = file.name
    size = 0
    for k, text in enumerate(term):
        block = f'Ученик {k % 300}, [30.12.2026 18:01]\n{text}\n\nВера Сидорова, [30.12.2026 18:03]\nСпасибо!\n\n'
        file.write(block)
        size += len(block)
page.browser.evaluate('''(() => {
    window.shownAt = 0;
    new MutationObserver(() => { window.shownAt ||= performance.now(); })
        .observe(document.getElementById('counts'), { childList: true, characterData: true, subtree: true });
    window.openedAt = performance.now();
})()''')
document = page.browser.send('DOM.getDocument')['root']['nodeId']
node = page.browser.send('DOM.querySelector', nodeId=document, selector='#files')['nodeId']
page.browser.send('DOM.setFileInputFiles', nodeId=node, files=[big])
page.browser.wait_for('window.shownAt', 30)
took = page.browser.evaluate('window.shownAt - window.openedAt')
counts = page.browser.evaluate("document.getElementById('counts').textContent")
os.unlink(big)
print(f'{size} characters in {len(term)} texts read in {took:.0f} ms: {counts}')
# The file's texts beside those pasted in the field.
check(f'a 10 MB file is read in under a second ({took:.0f} ms), every text in it ({counts[:20]})',
      size >= 5e6 and took < 1000 and counts.startswith(f'Результатов: {len(term) + len(runs)}. '))
rows_now = f"document.querySelectorAll('#results tbody tr').length === {len(term) + len(runs)}"
check('and its rows follow', page.browser.wait_for(rows_now, 60))
page.press('#clear')
page.browser.evaluate("document.getElementById('chat').value = window.pasted || ''")
page.browser.evaluate("document.getElementById('chat').dispatchEvent(new Event('input'))")
page.browser.pump(0.2)
page.press('#remember')
kept = json.loads(page.browser.evaluate("localStorage.getItem('sorvenka-class')") or 'null')
check('"Запомнить на этом устройстве" keeps the texts', kept and kept['chat'] == page.browser.evaluate(
    "document.getElementById('chat').value"))
page.browser.navigate(server.url('class.html'))
page.browser.wait_for("document.querySelectorAll('#results tbody tr').length > 0", 30)
check('and they are read again on the next visit',
      len(json.loads(page.browser.evaluate(ROWS))) == len(runs)
      and page.browser.evaluate("document.getElementById('remember').checked"))
page.press('#clear')
check('"Очистить" takes them from the page and the device',
      page.browser.evaluate('localStorage.length') == 0 and not json.loads(page.browser.evaluate(ROWS))
      and page.browser.evaluate("document.getElementById('chat').value") == '')

check('a service worker keeps the class page', page.browser.wait_for('navigator.serviceWorker.controller !== null', 20))
page.browser.wait_for("caches.keys().then((names) => names.length > 0)", 10)
page.browser.pump(1)
server.stop()
page.browser.navigate(server.url('class.html'))
ready = page.browser.wait_for("document.body.dataset.ready", 20)
page.browser.evaluate("document.getElementById('chat').focus()")
page.browser.send('Input.insertText', text=texts[0])
read = page.browser.wait_for("document.querySelectorAll('#results tbody tr').length === 1", 10)
check('with the server stopped the class page opens and reads', ready and read)
errors = page.errors()
check(f'nothing was written to the console as an error ({errors[:3]})', not errors)
page.close()

finish('the class page in Chromium')
