#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the web version in Chromium as a pupil would use it, then measures
its start-up against the one-label floor (tools/test-web runs this).

    check-site.py SITE FLOOR DESKTOP-SCREENSHOTS OUT

SITE is build-web/site, FLOOR build-web/floor, DESKTOP-SCREENSHOTS the
desktop program's docs/screenshots, OUT where the screenshots seen go."""

import json
import os
import re
import statistics
import sys
import time
import zipfile

from checks import check, fatal, finish
from devtools import Browser
from pixels import Image, differing_pixels
from siteserver import SiteServer

site, floor, desktop, out = sys.argv[1:5]
os.makedirs(out, exist_ok=True)


# What the page does is recorded from its first line: the time of Qt's first
# drawing into a window of the screens' size, and each figure the loading
# bar showed.
RECORDER = '''
(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        if (window.firstFrame === undefined && this.canvas.width >= 600)
            window.firstFrame = performance.now();
        return put.apply(this, args);
    };
    // The bar is followed from the moment it is read, before the page's
    // script, which may count bytes before the rest of the page is read.
    window.percents = [];
    const follow = (percent) => new MutationObserver(() => window.percents.push(percent.textContent))
        .observe(percent, { childList: true, characterData: true, subtree: true });
    const waiting = new MutationObserver(() => {
        const percent = document.getElementById('percent');
        if (percent) {
            waiting.disconnect();
            follow(percent);
        }
    });
    waiting.observe(document, { childList: true, subtree: true });
})();
'''

QT_ROOT = "document.querySelector('#qt-shadow-container')?.shadowRoot"
SHOWN = f"""Array.from({QT_ROOT}?.querySelectorAll('.qt-window') ?? [])
    .find(w => w.style.display !== 'none' && !w.classList.contains('inactive'))"""

# Logical positions on the screens of variant 1, as the layouts give them.
CHOICE = {n: (48 + 80 * ((n - 1) % 5) - (8 if (n - 1) % 5 == 4 else 0) + 10, 144 + 40 * ((n - 1) // 5) + 12)
          for n in range(1, 21)}
LETTER = {'е': (556, 85), 'и': (556, 180)}
KEY_CODE = {'е': 'KeyT', 'и': 'KeyB', 'e': 'KeyE', 'i': 'KeyI'}
REPEAT = (376, 424)
EXIT = (532, 424)
PROMPT = (16, 88, 481, 73)
RESULT_ROW = (4, 334, 600, 52)  # the score caption, the score and the grade
GREEN, RED, WHITE = (0, 255, 0), (255, 0, 0), (255, 255, 255)


def blank(image, rect):
    """Whether a rectangle of the program shows nothing but the window's colour."""
    factor = image.width / 609
    x, y, width, height = (int(v * factor) for v in rect)
    return image.region(x, y, width, height) == bytes(image.pixel(x, y)) * (width * height)


def square(k):
    return 68 + 24 * k, 316


def grade(right):
    return 'Оценка 5' if right == 20 else 'Оценка 4' if right == 19 else 'Оценка 3' if right == 18 else 'Учи правила!'


class Page:
    """The page in one browser, and what the pupil sees of it."""

    def __init__(self, server, width=1000, height=700, scale=1, mobile=False, flags=()):
        self.server = server
        self.scale = scale
        self.browser = Browser(width, height, scale, flags)
        self.browser.send('Emulation.setDeviceMetricsOverride', width=width, height=height,
                          deviceScaleFactor=scale, mobile=mobile)
        if mobile:
            self.browser.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        self.browser.send('Page.addScriptToEvaluateOnNewDocument', source=RECORDER)

    def close(self):
        self.browser.close()

    def open(self, path=''):
        self.browser.navigate(self.server.url(path))

    def started(self, timeout=60):
        """Waits for the start screen's first frame; its time from navigation, in ms."""
        return self.browser.wait_for("(document.getElementById('notice')?.hidden ?? true) && window.firstFrame", timeout)

    def box(self):
        return json.loads(self.browser.evaluate(
            "JSON.stringify(document.getElementById('frame').getBoundingClientRect())"))

    def at(self, point):
        """A logical point of the program in page pixels."""
        box = self.box()
        factor = box['width'] / 609
        return box['x'] + point[0] * factor, box['y'] + point[1] * factor

    def click(self, point, button='left'):
        self.browser.click(*self.at(point), button=button)
        self.browser.pump(0.3)

    def press(self, point, title):
        """A left press, and only after a look the release: whether the window
        titled so came while the button was still down."""
        x, y = self.at(point)
        self.browser.press(x, y)
        came = self.shows(title, 3)
        self.browser.release(x, y)
        self.browser.pump(0.2)
        return came

    def tap(self, point):
        self.browser.tap(*self.at(point))
        self.browser.pump(0.3)

    def key(self, letter):
        self.browser.key(letter, KEY_CODE[letter])
        self.browser.pump(0.15)

    def shows(self, title, timeout=5):
        """Whether the window on display is, or within a few seconds becomes, the one titled so."""
        deadline = time.monotonic() + timeout
        while self.window() != title:
            if time.monotonic() > deadline:
                return False
            self.browser.pump(0.05)
        return True

    def answered(self, k, name='drill', timeout=3):
        """Square k as it is, or as soon as it is coloured within a few seconds; the shot's pixels."""
        deadline = time.monotonic() + timeout
        while True:
            image = Image(self.shoot(name))
            if self.colour(image, square(k)) != WHITE or time.monotonic() > deadline:
                return image
            self.browser.pump(0.1)

    def window(self):
        """The title of the program's window on display, '' when none is."""
        return self.browser.evaluate(f"(({SHOWN})?.querySelector('.window-name, .title') || {{}}).textContent || ''")

    def texts(self):
        """What the window on display tells a screen reader, in its order."""
        return self.browser.evaluate("Array.from(document.querySelectorAll('#reader [data-id]'), e => e.textContent)")

    def enable_screen_reader(self):
        self.browser.evaluate("document.getElementById('reader-on').click()")
        self.browser.pump(0.3)

    def shoot(self, name):
        """The box as the screen shows it, one image pixel per device pixel."""
        box = self.box()
        path = os.path.join(out, f'{name}.png')
        self.browser.screenshot(path, clip={'x': box['x'], 'y': box['y'],
                                            'width': box['width'], 'height': box['height']})
        return path

    def colour(self, image, point):
        factor = image.width / 609
        return image.pixel(int(point[0] * factor), int(point[1] * factor))

    def errors(self):
        return [text for level, text in self.browser.console if level in ('error', 'exception')]


def squares(page, image):
    return [page.colour(image, square(k)) for k in range(20)]


server = SiteServer(site).start()

# --- At 100 %: the start screen, a drill, "Повторить", a full run, "Выход" --------

page = Page(server)
page.open()
first = page.started()
if not first:
    fatal('the start screen did not come within 60 s')
check('the page is titled "Сорвенка"', page.browser.evaluate('document.title') == 'Сорвенка')
percents = page.browser.evaluate('window.percents')
check(f'the loading bar counted up to 100 % ({len(percents)} steps, {percents[:1]} to {percents[-1:]})',
      len(percents) > 2 and percents[-1] == '100\u00a0%')
check('the start screen is on display', page.shows('Сорвенка'))
box = page.box()
check(f'the program\'s box is 609×463 at whole pixels ({box["x"]}, {box["y"]})',
      (box['width'], box['height']) == (609, 463) and box['x'] == int(box['x']) and box['y'] == int(box['y']))
start = page.shoot('web-start')
difference = differing_pixels(start, os.path.join(desktop, 'start-100.png'))
check(f'the start screen is the desktop program\'s at 100 % ({difference} pixels differ)', difference == 0)
installability = page.browser.send('Page.getInstallabilityErrors')['installabilityErrors']
check(f'Chromium can install the page as an app ({installability or "no errors"})', not installability)
manifest = page.browser.send('Page.getAppManifest')
check('the manifest names it "Сорвенка"', json.loads(manifest.get('data') or '{}').get('name') == 'Сорвенка')

page.click(CHOICE[1], button='right')
check('a right click on choice 1 opens nothing', page.window() == 'Сорвенка')
page.click(CHOICE[1])
check('a left click on choice 1 opens "Вариант 1"', page.shows('Вариант 1'))
page.enable_screen_reader()

answers = 0
for letter in ['е', 'и', 'е', 'e', 'и', 'i', 'е']:
    page.key(letter)
    answers += 1
    colours = squares(page, page.answered(answers - 1))
    check(f'the key "{letter}" answers: square {answers} turns green or red, the next ones stay white',
          colours[answers - 1] in (GREEN, RED) and all(c == WHITE for c in colours[answers:]))
page.browser.pump(2.2)  # a few seconds on the counter
mid = page.shoot('web-drill')
mid_image = Image(mid)

# The focus elsewhere on the page: the letters still answer.
page.browser.click(2, 2)
page.key('и')
colours = squares(page, page.answered(answers))
check('with the focus beside the box the key "и" still answers', colours[answers] in (GREEN, RED))
answers += 1
prompt = Image(page.shoot('drill')).region(*PROMPT)

check('a left press on "Повторить" returns to the start screen before the release',
      page.press(REPEAT, 'Сорвенка'))
page.click(CHOICE[1])
page.shows('Вариант 1')
again = Image(page.shoot('drill'))
texts = page.texts()
seconds = texts[texts.index('Время -') + 1] if 'Время -' in texts else None
check('choice 1 opens the same screen again: all squares white, "0" seconds, the question left on display',
      all(c == WHITE for c in squares(page, again)) and seconds == '0' and again.region(*PROMPT) == prompt)

for answer in range(1, 21):
    page.key('е' if answer % 3 else 'и')
end = page.answered(19, 'drill-end')
colours = squares(page, end)
right = colours.count(GREEN)
check(f'20 answers colour all 20 squares ({right} green)', all(c in (GREEN, RED) for c in colours))
texts = page.texts()
shown = end.region(*RESULT_ROW)
check(f'the result is shown: {right} right answers and "{grade(right)}"',
      str(right) in texts and grade(right) in texts and len(set(shown)) > 2 and blank(mid_image, RESULT_ROW))
check('the prompt is hidden after the 20th answer', blank(end, PROMPT))
seconds = page.texts()[texts.index('Время -') + 1]
page.browser.pump(1.5)
check('the seconds stop at the end of the run', page.texts()[texts.index('Время -') + 1] == seconds)

page.click(EXIT)
page.browser.wait_for("!document.getElementById('notice').hidden", 10)
notice = page.browser.evaluate("""[document.getElementById('notice').hidden, document.getElementById('message').textContent,
    document.getElementById('again').hidden ? '' : document.getElementById('again').textContent,
    document.activeElement.id]""")
page.browser.screenshot(os.path.join(out, 'web-closed.png'))
closed = Image(os.path.join(out, 'web-closed.png'))
check(f'after "Выход" the page says the drill is closed and offers to start again ({notice[1:3]})',
      notice[:3] == [False, 'Тренажёр закрыт.', 'Начать снова'] and notice[3] == 'again'
      and len(set(closed.region(0, 0, closed.width, closed.height))) > 2)
check('no window of the program is left on display', page.window() == '')
page.browser.evaluate("document.getElementById('again').click()")
check('"Начать снова" starts the program again', page.started() and page.shows('Сорвенка'))

# --- Offline: the service worker keeps everything --------------------------------

controlled = page.browser.wait_for('navigator.serviceWorker.controller !== null', 20)
check('a service worker keeps the page', controlled)
server.stop()
page.browser.send('Page.reload', ignoreCache=False)
check('with the server stopped a reload still starts the drill', page.started() and page.shows('Сорвенка'))
difference = differing_pixels(page.shoot('offline'), os.path.join(desktop, 'start-100.png'))
check(f'and shows the same start screen ({difference} pixels differ)', difference == 0)
page.open('licenses/')
licences = page.browser.wait_for("document.title.includes('лицензии') && document.querySelectorAll('a').length", 10)
page.open('licenses/GPL-3.0-or-later.txt')
licence = page.browser.wait_for("document.body?.innerText.includes('GNU GENERAL PUBLIC LICENSE')", 10)
check(f'the licence page and its texts open with the server stopped too ({licences} links)', licences and licence)
server.start()
errors = page.errors()
check(f'nothing was written to the console as an error ({errors[:3]})', not errors)
page.close()
wasm = [encoding for name, encoding, _ in server.requests if name == 'sorvenka.wasm']
check(f'the server sent the precompressed program ({wasm})', wasm and all(e == 'br' for e in wasm))

# --- At 200 % ----------------------------------------------------------------------

page = Page(server, scale=2)
page.open()
if check('the page starts at 200 %', page.started()):
    difference = differing_pixels(page.shoot('web-start-200'), os.path.join(desktop, 'start-200.png'))
    check(f'the start screen is the desktop program\'s at 200 % ({difference} pixels differ)', difference == 0)
check('nothing was written to the console as an error', not page.errors())
page.close()

# --- A phone: the box scaled down, taps ------------------------------------------------

def turn_to_landscape(page):
    page.browser.send('Emulation.setDeviceMetricsOverride', width=844, height=390, deviceScaleFactor=3, mobile=True)


def drawn_at_landscape_scale(page):
    """The box's size and Qt's canvas width once Qt draws the landscape box at
    the screen's resolution; None when it does not within 10 s."""
    return page.browser.wait_for(f"""(() => {{
        const box = document.getElementById('frame').getBoundingClientRect();
        const canvas = ({SHOWN})?.querySelector('canvas');
        return box.width > 400 && canvas && Math.abs(canvas.width - 3 * box.width) <= 3 && [box.width, box.height, canvas.width];
    }})()""", 10)


page = Page(server, width=390, height=700, scale=3, mobile=True)
page.open()
if check('the page starts on a phone-sized screen', page.started()):
    box = page.box()
    check(f'the box fits the screen with its aspect kept ({box["width"]}×{box["height"]})',
          box['width'] <= 390 and abs(box['width'] / box['height'] - 609 / 463) < 0.01)
    canvas = page.browser.evaluate(f"({SHOWN})?.querySelector('canvas')?.width")
    check(f'Qt draws it at the screen\'s own resolution, not shrunk as a picture ({canvas} pixels across)',
          canvas and abs(canvas - 3 * box['width']) <= 3)
    page.tap(CHOICE[1])
    check('a tap on choice 1 opens "Вариант 1"', page.shows('Вариант 1'))
    page.tap(LETTER['е'])
    check('a tap on "е" answers', squares(page, page.answered(0, 'web-phone'))[0] in (GREEN, RED))
    # The phone turned: the box takes the landscape scale without a reload.
    turn_to_landscape(page)
    turned = drawn_at_landscape_scale(page)
    check(f'turned to landscape, the box takes the new scale and Qt draws at it ({turned})',
          turned and turned[0] <= 844 and turned[1] <= 390 and abs(turned[0] / turned[1] - 609 / 463) < 0.01)
    page.tap(LETTER['и'])
    check('a tap on "и" answers in the turned box', squares(page, page.answered(1, 'web-phone-turned'))[1] in (GREEN, RED))
check('nothing was written to the console as an error', not page.errors())
page.close()

# Turned while the program is still on its way (a slow line holds it back):
# it starts at the scale it was given and takes the new one once it runs.
page = Page(server, width=390, height=700, scale=3, mobile=True)
page.browser.send('Network.enable')
page.browser.send('Network.emulateNetworkConditions', offline=False, latency=0,
                  downloadThroughput=1_000_000, uploadThroughput=-1)
page.open()
# Once the page is read, the program is started at the scale of the moment.
page.browser.wait_for("document.readyState !== 'loading'", 10)
turn_to_landscape(page)
still_loading = not page.browser.evaluate('!!window.firstFrame')
turned = None
if check('the page starts after a turn while the program was coming', page.started()):
    turned = drawn_at_landscape_scale(page)
    check(f'turned before the program ran ({still_loading}), the box takes the new scale and Qt draws at it ({turned})',
          still_loading and turned and turned[0] <= 844 and abs(turned[0] / turned[1] - 609 / 463) < 0.01)
    turned_shot = page.shoot('web-phone-turned-while-coming')
check('nothing was written to the console as an error', not page.errors())
page.close()
# The same start screen as on a phone held so from the start.
page = Page(server, width=844, height=390, scale=3, mobile=True)
page.open()
if check('the page starts on a landscape phone', page.started()) and turned:
    difference = differing_pixels(turned_shot, page.shoot('web-phone-landscape'))
    check(f'it is the start screen of the page turned while the program was coming ({difference} pixels differ)',
          difference == 0)
page.close()

# A small window on an ordinary monitor: too few pixels for Qt's lines one
# pixel wide, so Qt draws at the full size and the browser shrinks that.
page = Page(server, width=480, height=420)
page.open()
if check('the page starts in a small window', page.started()):
    box = page.box()
    canvas = page.browser.evaluate(f"({SHOWN})?.querySelector('canvas')?.width")
    check(f'the box fits ({box["width"]}×{box["height"]}) and Qt draws it at its full size ({canvas} pixels across)',
          box['width'] <= 480 and canvas == 609)
    page.click(CHOICE[1])
    page.click(LETTER['и'])
    check('a click on "и" in the smaller box answers', squares(page, page.answered(0, 'small'))[0] in (GREEN, RED))
check('nothing was written to the console as an error', not page.errors())
page.close()

# --- Where it cannot start -----------------------------------------------------------

page = Page(server)
# As a browser without it, or with it turned off by a policy.
page.browser.send('Page.addScriptToEvaluateOnNewDocument', source='delete globalThis.WebAssembly;')
page.open()
message = page.browser.wait_for("!document.getElementById('notice').hidden && document.getElementById('progress').hidden"
                                " && document.getElementById('message').textContent", 20)
check(f'without WebAssembly the page says so ({message!r})', message and 'WebAssembly' in message)
page.close()

server.missing = {'sorvenka.wasm'}
page = Page(server)
page.open()
message = page.browser.wait_for("!document.getElementById('again').hidden && document.getElementById('message').textContent", 20)
check(f'when the program cannot be loaded the page says so and offers to try again ({message!r})',
      message == 'Не удалось загрузить тренажёр.')
page.close()
server.missing = set()

# --- What travels with it --------------------------------------------------------------

for name in ('licenses/GPL-3.0-or-later.txt', 'licenses/Qt/LGPL-3.0-only.txt', 'licenses/Qt/SOURCE.txt',
             'licenses/Qt/THIRD-PARTY-NOTICES.txt', 'licenses/LiberationSans.txt'):
    check(f'the site carries {name}', os.path.isfile(os.path.join(site, name)))
with open(os.path.join(site, 'licenses/index.html'), encoding='utf-8') as file:
    links = re.findall(r'href="([^"]+)"', file.read())
missing = [link for link in links if not os.path.isfile(os.path.normpath(os.path.join(site, 'licenses', link)))]
check(f'every link of the licence page leads to a file of the site ({len(links)} links)', links and not missing)
archives = [os.path.join(site, 'licenses', link) for link in links if link.endswith('-source.zip')]
check('the program\'s complete source is on the site, as a zip of the whole tree',
      archives and any(n.endswith('/CMakeLists.txt') and n.count('/') == 1
                       for n in zipfile.ZipFile(archives[0]).namelist()))

# --- Start-up against the floor -----------------------------------------------------------


def measure(root, path=''):
    """Navigation to first frame, cold (a fresh profile) and warm (the next
    visit), 5 of each; and the bytes the server sent for the first visit."""
    own = SiteServer(root).start()
    cold, warm, sent = [], [], None
    try:
        for _ in range(5):
            measured = Page(own)
            try:
                own.requests.clear()
                measured.open(path)
                cold.append(measured.started())
                measured.browser.pump(1.5)  # the service worker keeps its copy
                if sent is None:
                    sent = sum(size for _, _, size in own.requests)
                measured.open(path)
                warm.append(measured.started())
            finally:
                measured.close()
    finally:
        own.stop()
    return statistics.median(cold), statistics.median(warm), sent, cold, warm


program = measure(site)
bare = measure(floor)
for name, (cold, warm, sent, colds, warms) in (('program', program), ('floor (one label)', bare)):
    print(f'{name}: first frame cold {cold:.0f} ms, warm {warm:.0f} ms (medians of 5;'
          f' cold {[round(t) for t in colds]}, warm {[round(t) for t in warms]}), {sent / 1024:.0f} KiB sent')
print(f'program / floor: cold {program[0] / bare[0]:.2f}, warm {program[1] / bare[1]:.2f}')

finish('web version in Chromium')
