# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page as the browser checks meet it, in one place: a Chromium on
the site (devtools.py), what the pupil sees there (the screen on display,
the word, the squares, the score, the result, the live region's news, the
boxes of the targets) and what the pupil does (presses, taps, keys). Every
check script drives the page through this."""

import json
import os
import re
import time

from devtools import Browser

# Each piece of news the live region is given, in order, and the texts the
# clipboard was given; kept from the page's first moment.
RECORDER = '''
window.sorvenkaNews = [];
document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('news');
    if (region)
        new MutationObserver(() => { if (region.textContent) window.sorvenkaNews.push(region.textContent); })
            .observe(region, { childList: true, subtree: true, characterData: true });
});
'''
# A stand-in for the Web Share API, which Chromium on Linux lacks: it keeps
# what it was given. And the clipboard as a page on plain HTTP has it: not
# to be written through the API.
SHARE = 'navigator.share = (data) => { window.shared = data; return Promise.resolve(); };'
INSECURE = 'navigator.clipboard.writeText = () => Promise.reject(new DOMException("insecure", "NotAllowedError"));'

# The keys as the keyboard layouts give them.
KEY_CODES = {'е': 'KeyT', 'Е': 'KeyT', 'и': 'KeyB', 'И': 'KeyB', 'e': 'KeyE', 'E': 'KeyE', 'i': 'KeyI', 'I': 'KeyI'}
MODIFIERS = {'Alt': 1, 'Ctrl': 2, 'Meta': 4, 'Shift': 8}
# The drill screen's buttons, as the page names them.
BUTTONS = {'е': 'letter-e', 'и': 'letter-i', 'Повторить': 'repeat', 'Выход': 'exit'}

# What the page shows, read in one go.
STATE = '''(() => {
    const $ = (id) => document.getElementById(id);
    const shown = (id) => !!$(id) && !$(id).hidden && $(id).getClientRects().length > 0
        && getComputedStyle($(id)).visibility !== 'hidden';
    const place = (e) => { const box = e.closest('label').getBoundingClientRect(); return box.top * 1e4 + box.left; };
    const screen = shown('drill') ? 'drill' : shown('start') ? 'start' : shown('closed') ? 'closed' : 'none';
    return JSON.stringify({
        screen,
        title: document.title,
        heading: $('drill-title')?.textContent,
        word: shown('word') ? $('word').textContent : null,
        squares: Array.from(document.querySelectorAll('.square'), (s) => s.dataset.state || ''),
        squareNames: Array.from(document.querySelectorAll('.square'), (s) => s.getAttribute('aria-label')),
        score: shown('score') ? $('score').textContent : null,
        grade: shown('grade') ? $('grade').textContent : null,
        seconds: $('seconds')?.textContent,
        result: shown('result-text') ? $('result-text').value : null,
        // As they stand on the screen, row by row.
        choices: Array.from(document.querySelectorAll('#choices-grid input'))
            .sort((a, b) => place(a) - place(b)).map((c) => c.value),
        checked: document.querySelector('#choices-grid input:checked')?.value ?? null,
        focus: document.activeElement?.id || document.activeElement?.value || document.activeElement?.tagName,
        fault: shown('link-fault') ? $('link-fault').textContent : null,
        closed: shown('closed') ? $('closed-message').textContent : null,
        status: $('status')?.textContent,
    });
})()'''


def variant_items(source, number):
    """A variant's prompts with their letters, as the program's content holds them."""
    with open(os.path.join(source, 'content/variantbank.cpp'), encoding='utf-8') as file:
        bank = file.read()
    block = re.search(r'\{%d, u"Вариант %d", \d+, \{\{(.*?)\}\}\}' % (number, number), bank, re.S).group(1)
    return {prompt: {'E': 'е', 'I': 'и'}[letter] for prompt, letter in re.findall(r'\{u"([^"]+)", ([EI])\}', block)}


def written(prompt, letter):
    """The word as written: the gap filled."""
    return re.sub(r'\.+', letter, prompt, count=1)


def other(letter):
    return 'и' if letter == 'е' else 'е'


class Page:
    """One Chromium, headless unless told, on the site served at server."""

    def __init__(self, server, width=1000, height=700, mobile=False, scripts=(), **browser):
        self.server = server
        self.browser = Browser(width, height, **browser)
        self.mobile = mobile
        self.resize(width, height)
        # Headless, the page never has the focus the clipboard asks for.
        self.browser.send('Emulation.setFocusEmulationEnabled', enabled=True)
        self.browser.send('Browser.grantPermissions', origin=server.url().rstrip('/'),
                          permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
        for script in (RECORDER, *scripts):
            self.browser.send('Page.addScriptToEvaluateOnNewDocument', source=script)

    def close(self):
        self.browser.close()

    def resize(self, width, height):
        """The viewport of a phone (with touch) or a desktop window."""
        self.width, self.height = width, height
        self.browser.send('Emulation.setDeviceMetricsOverride', width=width, height=height,
                          deviceScaleFactor=2 if self.mobile else 1, mobile=self.mobile)
        self.browser.send('Emulation.setTouchEmulationEnabled', enabled=self.mobile, maxTouchPoints=5)
        self.browser.pump(0.2)

    # --- Going to the page ---------------------------------------------------------------

    def open(self, path='', ready=True):
        """Navigates; with ready, waits until the start screen's choices or a
        drill is there. The state then."""
        self.browser.console.clear()
        self.browser.navigate(self.server.url(path))
        if ready:
            self.browser.wait_for("document.querySelectorAll('#choices-grid input').length === 20"
                                  " || !document.getElementById('closed').hidden", 30)
            # A link's drill takes the focus a moment after the page has loaded.
            self.browser.wait_for("document.getElementById('drill').hidden"
                                  " || document.getElementById('drill').contains(document.activeElement)", 5)
            self.browser.pump(0.1)
        return self.state()

    def state(self):
        return json.loads(self.browser.evaluate(STATE))

    def news(self):
        return self.browser.evaluate('window.sorvenkaNews') or []

    def accessible(self):
        """What a screen reader is given: Chromium's accessibility tree, as
        (role, name, description) of each node that is not ignored."""
        self.browser.send('Accessibility.enable')
        nodes = self.browser.send('Accessibility.getFullAXTree')['nodes']
        value = lambda node, key: (node.get(key) or {}).get('value', '')  # noqa: E731
        return [(value(n, 'role'), value(n, 'name'), value(n, 'description'))
                for n in nodes if not n.get('ignored')]

    def errors(self):
        return [text for level, text in self.browser.console if level in ('error', 'exception')]

    # --- Where things are ----------------------------------------------------------------

    def rect(self, selector):
        """An element's box in the viewport."""
        return json.loads(self.browser.evaluate(f"""(() => {{
            const box = document.querySelector({json.dumps(selector)}).getBoundingClientRect();
            return JSON.stringify({{x: box.x, y: box.y, width: box.width, height: box.height}});
        }})()"""))

    def in_view(self, selector):
        box = self.rect(selector)
        return (box['width'] > 0 and box['x'] >= 0 and box['y'] >= 0
                and box['x'] + box['width'] <= self.width + 0.5 and box['y'] + box['height'] <= self.height + 0.5)

    def targets(self):
        """Every visible control a finger can hit, with its box: (name, width, height)."""
        return json.loads(self.browser.evaluate('''JSON.stringify(Array.from(
            document.querySelectorAll('button, a[href], input, textarea, label.choice'))
            .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden'
                    && !(e.matches('input[type=radio]')))
            .map((e) => { const b = e.getBoundingClientRect();
                          return [e.id || e.textContent.trim() || e.tagName, b.width, b.height]; }))'''))

    def font_size(self, selector):
        return float(self.browser.evaluate(
            f"parseFloat(getComputedStyle(document.querySelector({json.dumps(selector)})).fontSize)"))

    def scrolls(self):
        """Whether the page is larger than the viewport, either way."""
        return self.browser.evaluate('document.documentElement.scrollHeight > innerHeight + 0.5'
                                     ' || document.documentElement.scrollWidth > innerWidth + 0.5')

    # --- What the pupil does ------------------------------------------------------------

    def centre(self, selector):
        box = self.rect(selector)
        return box['x'] + box['width'] / 2, box['y'] + box['height'] / 2

    def press(self, selector, button='left'):
        """A mouse press and release on the element, as a pupil clicks."""
        x, y = self.centre(selector)
        self.browser.press(x, y, button)
        self.browser.release(x, y, button)
        self.browser.pump(0.1)

    def tap(self, selector):
        x, y = self.centre(selector)
        self.browser.tap(x, y)
        self.browser.pump(0.1)

    def choose(self, number, how='press'):
        """Opens variant number from the start screen, by press or tap; the state then."""
        getattr(self, how)(choice(number))
        return self.state()

    def key(self, key, code=None, modifiers=(), repeat=False, text=None):
        """A key as the keyboard gives it: key "е" on the code KeyT."""
        code = code or KEY_CODES.get(key, '')
        mask = sum(MODIFIERS[m] for m in modifiers)
        typed = text if text is not None else (key if len(key) == 1 and not ({'Ctrl', 'Alt', 'Meta'} & set(modifiers))
                                               else '')
        down = dict(type='keyDown' if typed else 'rawKeyDown', key=key, code=code, modifiers=mask,
                    autoRepeat=repeat, windowsVirtualKeyCode=_virtual_key(key, code))
        if typed:
            down.update(text=typed, unmodifiedText=typed)
        self.browser.send('Input.dispatchKeyEvent', **down)
        if not repeat:
            self.browser.send('Input.dispatchKeyEvent', type='keyUp', key=key, code=code, modifiers=mask,
                              windowsVirtualKeyCode=_virtual_key(key, code))
        self.browser.pump(0.05)

    def answer(self, letter, how='key'):
        """One answer: a key typed, or a press or a tap on the letter's button."""
        if how == 'key':
            self.key(letter)
        else:
            getattr(self, how)('#' + BUTTONS[letter])

    def run(self, items, wrong=(), how='key', start=0):
        """Answers the run's questions start..19, wrong where the answer's
        number (0..19) is in wrong; the words answered wrong, as written, in
        order. items maps the variant's prompts to their letters."""
        mistakes = []
        for k in range(start, 20):
            prompt = self.state()['word']
            if prompt not in items:
                return None
            letter = items[prompt]
            if k in wrong:
                mistakes.append(written(prompt, letter))
                letter = other(letter)
            self.answer(letter, how)
            deadline = time.monotonic() + 5
            while k < 19 and self.state()['word'] == prompt and time.monotonic() < deadline:
                self.browser.pump(0.02)
        return mistakes

    def clipboard(self):
        return self.browser.evaluate('navigator.clipboard.readText()', await_promise=True)

    def set_clipboard(self, text):
        self.browser.evaluate(f'navigator.clipboard.writeText({json.dumps(text)})', await_promise=True)


def choice(number):
    """The start screen's choice number, the label a finger hits."""
    return f'#choices-grid label:has(> input[value="{number}"])'


def _virtual_key(key, code):
    if code.startswith('Key'):
        return ord(code[3])
    return {'Tab': 9, 'Enter': 13, ' ': 32, 'Insert': 45, 'ArrowLeft': 37, 'ArrowRight': 39,
            'ArrowUp': 38, 'ArrowDown': 40}.get(key, 0)
