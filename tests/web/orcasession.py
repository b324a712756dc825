# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real Orca in a session of its own: a private Xvfb, session bus, AT-SPI
bus and registry, a speech-dispatcher that writes each utterance to a file
(ALSA's null output), and Orca with its debug log read live from a pty, from
which each string Orca hands to speech is taken ("SPEECH OUTPUT: ..."), in
order. Everything it starts it stops by process id; all its state is in one
temporary folder. Orca refuses to start while another Orca of the same user
runs. Debian packages: xvfb xdotool dbus at-spi2-core python3-pyatspi
gir1.2-atspi-2.0 orca speech-dispatcher python3-speechd."""

import ctypes
import datetime as dt
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty


def log(msg):
    print("[harness %s] %s" % (dt.datetime.now().strftime("%H:%M:%S.%f")[:-3], msg),
          file=sys.stderr, flush=True)


class OrcaLog:
    """Reads Orca's debug output from a pty master, keeps parsed entries."""

    ENTRY_RE = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - (.*)$")
    # The voice comes as one dict, or as a list of them for a message
    # spoken with a voice of its own (a table's headers).
    SPEECH_RE = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=(\w+))?\s*(\[?\{.*\}\]?|None)?\s*$", re.S)

    def __init__(self, master_fd, raw_path):
        self.fd = master_fd
        self.raw = open(raw_path, "wb")
        self.lock = threading.Lock()
        self.speech = []         # dicts: t (datetime), recv (time.time), text, voice
        self._cur = None
        self._buf = b""
        self.stop = False
        self.th = threading.Thread(target=self._run, daemon=True)
        self.th.start()

    def _flush_stale(self, now):
        """The pending entry, complete once nothing followed it for a while
        (an entry ends only when the next line starts); under the lock."""
        if self._cur is not None and now - self._cur[2] > 0.3:
            self._flush_entry()

    def _flush_entry(self):
        if self._cur is None:
            return
        t, text, recv = self._cur
        self._cur = None
        m = self.SPEECH_RE.match(text)
        if m:
            self.speech.append({"t": t, "recv": recv, "text": m.group(1),
                                "voice": m.group(2)})
        elif text.startswith("DEFAULT: Interrupting presentation"):
            # Orca stops whatever it is saying (e.g. on a mouse press)
            self.speech.append({"t": t, "recv": recv, "text": None,
                                "voice": None, "interrupt": True})

    def _line(self, line, recv):
        m = self.ENTRY_RE.match(line)
        if m:
            self._flush_entry()
            h, mi, s, us, rest = m.groups()
            today = dt.date.today()
            t = dt.datetime(today.year, today.month, today.day,
                            int(h), int(mi), int(s), int(us))
            self._cur = (t, rest, recv)
        elif line.startswith(" " * 18) and self._cur is not None:
            t, text, r0 = self._cur
            self._cur = (t, text + "\n" + line[18:], r0)
        else:
            self._flush_entry()

    def _run(self):
        while not self.stop:
            try:
                r, _, _ = select.select([self.fd], [], [], 0.2)
            except (OSError, ValueError):
                break
            if not r:
                with self.lock:
                    self._flush_stale(time.time())
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                break
            if not data:
                break
            now = time.time()
            self.raw.write(data)
            self.raw.flush()
            with self.lock:
                self._buf += data
                while b"\n" in self._buf:
                    ln, self._buf = self._buf.split(b"\n", 1)
                    self._line(ln.decode("utf-8", "replace").rstrip("\r"), now)

    def n_speech(self):
        with self.lock:
            return len(self.speech)

    def wait_quiet(self, start_idx, quiet, max_wait, silent_wait=5.0, until=None):
        """Wait for the end of Orca's reaction to one action.  Only speech
        counts as activity (the drill window's clock label changes its name
        every second, so the debug log itself is never quiet).  Ends when
        something was spoken and nothing more for `quiet` s, or nothing at
        all was spoken for `silent_wait` s, or after `max_wait` s;
        `until(list)` may end it early."""
        t0 = time.time()
        while True:
            time.sleep(0.05)
            now = time.time()
            with self.lock:
                self._flush_stale(now)
                sp = list(self.speech[start_idx:])
            if until is not None and until(sp):
                return sp, now - t0, "condition"
            if now - t0 >= max_wait:
                return sp, now - t0, "max-wait"
            if sp and now - sp[-1]["recv"] >= quiet:
                return sp, now - t0, "quiet"
            if not sp and now - t0 >= silent_wait:
                return sp, now - t0, "silent"

    def close(self):
        self.stop = True
        self.th.join(2)
        with self.lock:
            self._flush_entry()
        self.raw.close()


class OrcaSession:
    def __init__(self, orca_lang="C.UTF-8", quiet=2.0, silent_wait=5.0):
        self.orca_lang = orca_lang
        self.quiet = quiet
        self.silent_wait = silent_wait
        self.procs = []          # (name, Popen or pid)
        self.extra_pids = []     # (name, pid) of daemons we started
        self.work = tempfile.mkdtemp(prefix="sorvenka-orca-")
        self.env = None
        self.orcalog = None
        self.sd_heard_path = os.path.join(self.work, "speechd-heard.txt")

    # ---------------------------------------------------------------- setup
    def start(self):
        # become a child subreaper: orphaned daemons we start reparent to us
        try:
            libc = ctypes.CDLL(None, use_errno=True)
            libc.prctl(36, 1, 0, 0, 0)   # PR_SET_CHILD_SUBREAPER
        except Exception:
            pass
        w = self.work
        home = os.path.join(w, "home")
        run = os.path.join(w, "run")
        for d in (home, run, os.path.join(home, ".config"),
                  os.path.join(home, ".local", "share"), os.path.join(home, ".cache")):
            os.makedirs(d, exist_ok=True)
        os.chmod(run, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k in ("PATH", "TERM", "USER", "LOGNAME", "SHELL", "TZ")}
        env.update({
            "HOME": home, "XDG_RUNTIME_DIR": run,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": self.orca_lang, "LC_ALL": self.orca_lang,
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
        })
        env.setdefault("PATH", "/usr/sbin:/usr/bin:/sbin:/bin")
        # 1. Xvfb on a free display
        rfd, wfd = os.pipe()
        xv = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=(wfd,), env=env,
                              stdout=open(os.path.join(w, "xvfb.log"), "w"),
                              stderr=subprocess.STDOUT)
        self.procs.append(("Xvfb", xv))
        os.close(wfd)
        disp = b""
        t0 = time.time()
        while not disp.endswith(b"\n") and time.time() - t0 < 20:
            r, _, _ = select.select([rfd], [], [], 1)
            if r:
                c = os.read(rfd, 64)
                if not c:
                    break
                disp += c
        os.close(rfd)
        if not disp.strip():
            raise RuntimeError("Xvfb did not report a display")
        env["DISPLAY"] = ":" + disp.decode().strip()
        log("Xvfb on %s (pid %d)" % (env["DISPLAY"], xv.pid))
        # 2. private session bus
        out = subprocess.run(["dbus-daemon", "--session", "--fork",
                              "--print-address=1", "--print-pid=1"],
                             env=env, capture_output=True, text=True, timeout=20)
        lines = out.stdout.split()
        env["DBUS_SESSION_BUS_ADDRESS"] = lines[0]
        self.extra_pids.append(("dbus-daemon", int(lines[1])))
        log("session bus %s (pid %s)" % (lines[0], lines[1]))
        # 3. AT-SPI bus + registry
        bl = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                              env=env, stdout=open(os.path.join(w, "at-spi-bus.log"), "w"),
                              stderr=subprocess.STDOUT)
        self.procs.append(("at-spi-bus-launcher", bl))
        addr = None
        t0 = time.time()
        while time.time() - t0 < 15:
            r = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                                "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=env,
                               capture_output=True, text=True)
            if r.returncode == 0 and "unix:" in r.stdout:
                addr = r.stdout.strip()
                break
            time.sleep(0.2)
        if not addr:
            raise RuntimeError("AT-SPI bus did not come up")
        # AT_SPI_BUS_ADDRESS only for the registry: with it in its
        # environment the Qt 6 program never shows up on the bus (tested);
        # everyone else finds the bus through org.a11y.Bus / the X root window.
        rg = subprocess.Popen(["/usr/libexec/at-spi2-registryd"],
                              env=dict(env, AT_SPI_BUS_ADDRESS=addr),
                              stdout=open(os.path.join(w, "registryd.log"), "w"),
                              stderr=subprocess.STDOUT)
        self.procs.append(("at-spi2-registryd", rg))
        log("AT-SPI bus %s" % addr)
        # 4. speech-dispatcher, private, text to file, ALSA null audio
        self.env = env
        self._start_speechd()
        time.sleep(0.5)
        self.env = env

    def _start_speechd(self):
        env, w = self.env, self.work
        conf = os.path.join(w, "speechd-conf")
        os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
        os.makedirs(os.path.join(w, "speechd-log"), exist_ok=True)
        with open(os.path.join(env["HOME"], ".asoundrc"), "w") as f:
            f.write('pcm.!default {\n  type null\n}\nctl.!default {\n  type hw\n  card 0\n}\n')
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('LogLevel 3\nLogDir "%s"\nDefaultVolume 100\n'
                    'AudioOutputMethod "alsa"\n'
                    'SymbolsPreproc "char"\n'
                    'SymbolsPreprocFile "gender-neutral.dic"\n'
                    'SymbolsPreprocFile "font-variants.dic"\n'
                    'SymbolsPreprocFile "symbols.dic"\n'
                    'SymbolsPreprocFile "emojis.dic"\n'
                    'SymbolsPreprocFile "orca.dic"\n'
                    'SymbolsPreprocFile "orca-chars.dic"\n'
                    'AddModule "textfile" "sd_generic" "textfile.conf"\n'
                    'DefaultModule textfile\nDefaultLanguage "en-us"\n'
                    % os.path.join(w, "speechd-log"))
        heard = self.sd_heard_path
        with open(os.path.join(conf, "modules", "textfile.conf"), "w") as f:
            # one line per utterance: "<lang>\t<text>"; "¦" is a character
            # the texts never contain (the module needs a non-empty set)
            f.write('GenericExecuteSynth "printf \'%%s\\\\t%%s\\\\n\' $LANGUAGE \\\'$DATA\\\' >> %s"\n'
                    'GenericCmdDependency "printf"\n'
                    'GenericDelimiters "¦"\nGenericStripPunctChars "¦"\n'
                    'GenericMaxChunkLength 100000\n' % heard)
            for lang in ("en", "en-US", "en-us", "ru", "ru-RU", "ru-ru"):
                f.write('GenericLanguage "%s" "%s" "utf-8"\n' % (lang, lang.split("-")[0]))
            f.write('AddVoice "en-us" "MALE1" "en"\nAddVoice "ru" "MALE1" "ru"\n')
        sd = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", conf],
                              env=env, stdout=open(os.path.join(w, "speechd.out"), "w"),
                              stderr=subprocess.STDOUT)
        self.procs.append(("speech-dispatcher", sd))
        sock = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        t0 = time.time()
        while not os.path.exists(sock) and time.time() - t0 < 10:
            if sd.poll() is not None:
                break
            time.sleep(0.1)
        if os.path.exists(sock):
            log("speech-dispatcher pid %d, socket %s" % (sd.pid, sock))
        else:
            log("WARNING: speech-dispatcher did not come up (see speechd-log); "
                "Orca will still log SPEECH OUTPUT")

    def sd_heard(self):
        try:
            with open(self.sd_heard_path, encoding="utf-8", errors="replace") as f:
                return [l.rstrip("\n") for l in f]
        except FileNotFoundError:
            return []

    def start_orca(self):
        other = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                               capture_output=True, text=True).stdout.split()
        if other:
            raise RuntimeError("another Orca of this user is running (pids %s); "
                               "Orca would refuse to start" % " ".join(other))
        master, slave = os.openpty()
        tty.setraw(slave)            # no \n -> \r\n translation
        slave_name = os.ttyname(slave)
        self._pty_slave = slave      # keep it open so the pty never hangs up
        self.orcalog = OrcaLog(master, os.path.join(self.work, "orca-debug.log"))
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        t0 = time.time()
        p = subprocess.Popen(["orca", "--debug-file=" + slave_name, "-u", prefs],
                             env=self.env, stdin=subprocess.DEVNULL,
                             stdout=open(os.path.join(self.work, "orca.out"), "w"),
                             stderr=subprocess.STDOUT)
        self.procs.append(("orca", p))
        sp, waited, why = self.orcalog.wait_quiet(
            0, self.quiet, 30,
            until=lambda s: any("Screen reader on" in x["text"] for x in s))
        if p.poll() is not None:
            raise RuntimeError("Orca exited with %s (see %s/orca.out)" % (p.returncode, self.work))
        # let it settle after the start message
        self.orcalog.wait_quiet(0, self.quiet, 10, self.silent_wait)

    # -------------------------------------------------------------- helpers

    def stop(self):
        for name, p in reversed(self.procs):
            if p.poll() is None:
                try:
                    p.send_signal(signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait(5)
        for name, pid in self.extra_pids:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        # orphans re-parented to us (we are a subreaper): our own children only
        time.sleep(0.3)
        me = os.getpid()
        for _ in range(3):
            kids = []
            for d in os.listdir("/proc"):
                if not d.isdigit():
                    continue
                try:
                    with open("/proc/%s/stat" % d) as f:
                        st = f.read()
                    ppid = int(st.rsplit(")", 1)[1].split()[1])
                except Exception:
                    continue
                if ppid == me:
                    kids.append(int(d))
            for k in kids:
                try:
                    os.kill(k, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            for k in kids:
                try:
                    os.waitpid(k, os.WNOHANG)
                except ChildProcessError:
                    pass
            if not kids:
                break
            time.sleep(0.5)
        # reap
        try:
            while os.waitpid(-1, os.WNOHANG)[0]:
                pass
        except ChildProcessError:
            pass
        if self.orcalog:
            self.orcalog.close()
        shutil.rmtree(self.work, ignore_errors=True)

