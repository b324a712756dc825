# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless unless told, with no GPU and WebGL off, driven
through the DevTools protocol: one browser with a fresh profile of its own,
one page."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


# The browser itself rather than Debian's wrapper script, which adds flags of
# its own from /etc/chromium.d.
CHROMIUM = '/usr/lib/chromium/chromium' if os.path.exists('/usr/lib/chromium/chromium') else 'chromium'


class Browser:
    def __init__(self, width=1000, height=700, scale=1, extra_flags=(), headless=True, env=None, cpus=None):
        self.profile = tempfile.mkdtemp(prefix='sorvenka-chromium-')
        flags = [
            *(['--headless'] if headless else []), '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-webgl', '--disable-3d-apis', '--no-default-browser-check',
            # The page is in Russian; the offer to translate it would cover it.
            '--disable-features=Translate',
            f'--user-data-dir={self.profile}', '--remote-debugging-port=0',
            f'--window-size={width},{height}', f'--force-device-scale-factor={scale}',
            *extra_flags,
        ]
        if os.geteuid() == 0:
            flags.append('--no-sandbox')
        # On the cores given ("0,1"), for timings of a machine of that size.
        pinned = ['taskset', '-c', cpus] if cpus else []
        self.process = subprocess.Popen([*pinned, CHROMIUM, *flags, 'about:blank'], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = self._port()
        with urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list') as answer:
            target = next(t for t in json.load(answer) if t['type'] == 'page')
        self.socket = websocket.create_connection(target['webSocketDebuggerUrl'], timeout=60,
                                                  suppress_origin=True)
        self._next_id = 0
        self.events = []
        self.console = []  # (level, text) of what the page wrote or the browser logged
        for domain in ('Page', 'Runtime', 'Log', 'Network'):
            self.send(f'{domain}.enable')

    def _port(self):
        port_file = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if os.path.exists(port_file):
                with open(port_file) as file:
                    first = file.readline().strip()
                if first:
                    return int(first)
            time.sleep(0.05)
        raise RuntimeError('Chromium did not open its DevTools port within 30 s')

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    # --- The protocol -------------------------------------------------------------

    def _take(self, message):
        method = message.get('method')
        if method == 'Runtime.consoleAPICalled':
            params = message['params']
            text = ' '.join(str(a.get('value', a.get('description', ''))) for a in params['args'])
            self.console.append((params['type'], text))
        elif method == 'Runtime.exceptionThrown':
            details = message['params']['exceptionDetails']
            text = details.get('exception', {}).get('description') or details.get('text', '')
            self.console.append(('exception', text))
        elif method == 'Log.entryAdded':
            entry = message['params']['entry']
            self.console.append((entry['level'], entry['text'] + ' ' + entry.get('url', '')))
        self.events.append(message)

    def send(self, method, **params):
        self._next_id += 1
        ident = self._next_id
        self.socket.send(json.dumps({'id': ident, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == ident:
                if 'error' in message:
                    raise RuntimeError(f'{method}: {message["error"]}')
                return message.get('result', {})
            self._take(message)

    def pump(self, seconds):
        """Takes in what the browser reports for a while."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.socket.settimeout(max(0.01, deadline - time.monotonic()))
            try:
                self._take(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                break
        self.socket.settimeout(60)

    def evaluate(self, expression, await_promise=False):
        result = self.send('Runtime.evaluate', expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def wait_for(self, expression, timeout=30, step=0.05):
        """Polls a JavaScript expression until it is truthy; returns its value or None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:  # the page is not there yet
                value = None
            if value:
                return value
            self.pump(step)
        return None

    # --- What a pupil does ----------------------------------------------------------

    def navigate(self, url):
        self.send('Page.navigate', url=url)

    def click(self, x, y, button='left'):
        for kind in ('mousePressed', 'mouseReleased'):
            self.send('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button, clickCount=1)

    def press(self, x, y, button='left'):
        self.send('Input.dispatchMouseEvent', type='mousePressed', x=x, y=y, button=button, clickCount=1)

    def release(self, x, y, button='left'):
        self.send('Input.dispatchMouseEvent', type='mouseReleased', x=x, y=y, button=button, clickCount=1)

    def tap(self, x, y):
        self.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
        self.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def key(self, text, code):
        """A letter key as the keyboard layout gives it: text 'е' on the key KeyT."""
        common = dict(key=text, code=code, text=text, unmodifiedText=text)
        self.send('Input.dispatchKeyEvent', type='keyDown', **common)
        self.send('Input.dispatchKeyEvent', type='keyUp', key=text, code=code)

    def screenshot(self, path, clip=None):
        params = {'format': 'png'}
        if clip:
            params['clip'] = {**clip, 'scale': 1}
        data = self.send('Page.captureScreenshot', **params)['data']
        with open(path, 'wb') as file:
            file.write(base64.b64decode(data))
