# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A static web server for the site, as a school's would be set up: .wasm as
application/wasm, and the .br or .gz copy of a file sent in its place when
the browser takes that encoding. Runs in a thread of the test, on 127.0.0.1
and a free port; it can be stopped and started again on the same port, and
told to answer 404 for some files or to name a type wrong."""

import http.server
import os
import sys
import threading
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
    '.zip': 'application/zip',
}


class SiteServer:
    def __init__(self, root, port=0):
        self.root = os.path.abspath(root)
        self.missing = set()  # paths answered with 404
        self.types = {}  # a type sent instead of the right one, by file ending
        self.requests = []  # (path, encoding sent, bytes sent)
        self._port = port
        self._httpd = None
        self._thread = None

    @property
    def port(self):
        return self._port

    def url(self, path=''):
        return f'http://127.0.0.1:{self._port}/{path}'

    def start(self):
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = 'HTTP/1.1'

            def log_message(self, *args):
                pass

            def do_GET(self):
                path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
                if path.endswith('/'):
                    path += 'index.html'
                relative = os.path.normpath(path.lstrip('/'))
                full = os.path.join(server.root, relative)
                if (relative.startswith('..') or relative in server.missing
                        or not os.path.isfile(full)):
                    self.send_error(404)
                    return
                accepted = self.headers.get('Accept-Encoding', '')
                encoding = None
                for name, suffix in (('br', '.br'), ('gzip', '.gz')):
                    if name in accepted and os.path.isfile(full + suffix):
                        encoding, full = name, full + suffix
                        break
                status = os.stat(full)
                tag = f'"{status.st_mtime_ns:x}-{status.st_size:x}"'
                if self.headers.get('If-None-Match') == tag:
                    self.send_response(304)
                    self.send_header('ETag', tag)
                    self.send_header('Content-Length', '0')
                    self.end_headers()
                    server.requests.append((relative, encoding, 0))
                    return
                with open(full, 'rb') as file:
                    body = file.read()
                self.send_response(200)
                self.send_header('ETag', tag)
                ending = os.path.splitext(relative)[1]
                kind = server.types.get(ending) or TYPES.get(ending, 'application/octet-stream')
                self.send_header('Content-Type', kind)
                if encoding:
                    self.send_header('Content-Encoding', encoding)
                self.send_header('Vary', 'Accept-Encoding')
                self.send_header('Content-Length', str(len(body)))
                # The browser asks again each time and gets 304 while the
                # file is unchanged; the service worker is what keeps the
                # files for use offline.
                self.send_header('Cache-Control', 'no-cache')
                self.end_headers()
                self.wfile.write(body)
                server.requests.append((relative, encoding, len(body)))

        class Server(http.server.ThreadingHTTPServer):
            allow_reuse_address = True
            daemon_threads = True

            def handle_error(self, request, client_address):
                # A browser that closes a connection it no longer needs is
                # no failure of the site.
                if not isinstance(sys.exc_info()[1], ConnectionError):
                    super().handle_error(request, client_address)

        self._httpd = Server(('127.0.0.1', self._port), Handler)
        self._port = self._httpd.server_address[1]
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()
        return self

    def stop(self):
        if self._httpd:
            self._httpd.shutdown()
            self._httpd.server_close()
            self._httpd = None
