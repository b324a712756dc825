# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's nginx serving the site as the README tells a school to set it up
(under /sorvenka/, with gzip_static and brotli_static), on 127.0.0.1 and a
free port, from a configuration and a folder of its own; stopped, with its
workers, however the test ends."""

import atexit
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.request

CONFIGURATION = '''
daemon off;
master_process on;
worker_processes 1;
pid {work}/nginx.pid;
error_log {work}/error.log warn;
{user}
include /etc/nginx/modules-enabled/*brotli*.conf;
events {{ worker_connections 64; }}
http {{
    include /etc/nginx/mime.types;
    types {{ application/manifest+json webmanifest; }}
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path {work}/body;
    proxy_temp_path {work}/proxy;
    fastcgi_temp_path {work}/fastcgi;
    uwsgi_temp_path {work}/uwsgi;
    scgi_temp_path {work}/scgi;
    server {{
        listen 127.0.0.1:{port};
        location /sorvenka/ {{
            alias {site}/;
            gzip_static on;
            brotli_static on;
        }}
    }}
}}
'''


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


class Nginx:
    def __init__(self, site):
        self.site = os.path.abspath(site)
        self.work = tempfile.mkdtemp(prefix='sorvenka-nginx-')
        self.port = free_port()
        # Debian's module settings name the modules from nginx's prefix.
        os.symlink('/usr/lib/nginx/modules', os.path.join(self.work, 'modules'))
        with open(os.path.join(self.work, 'nginx.conf'), 'w') as file:
            file.write(CONFIGURATION.format(work=self.work, port=self.port, site=self.site,
                                            user='user root;' if os.geteuid() == 0 else ''))
        self.process = subprocess.Popen(['nginx', '-p', self.work, '-c', os.path.join(self.work, 'nginx.conf'),
                                         '-e', os.path.join(self.work, 'error.log')],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        atexit.register(self.stop)
        deadline = time.monotonic() + 20
        while True:
            try:
                with urllib.request.urlopen(self.url(), timeout=2):
                    break
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    error = self.process.stderr.read().decode(errors='replace') if self.process.poll() is not None else ''
                    self.stop()
                    raise RuntimeError(f'nginx did not start: {error}')
                time.sleep(0.1)

    def url(self, path=''):
        return f'http://127.0.0.1:{self.port}/sorvenka/{path}'

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()  # the master stops its workers
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None
        shutil.rmtree(self.work, ignore_errors=True)
