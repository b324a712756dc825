// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the program: loads it with a bar that shows how much has
// arrived, gives it its 609 by 463 box (smaller on a small screen), keeps the
// letter keys going to it, says what went wrong where it cannot start, and
// offers a new start once it has ended. Then keeps the files for use offline.
// A teacher's link names the variant to open, and a finished run's result
// shows under the box, to copy or share.
'use strict';

(() => {
    const kWidth = 609;
    const kHeight = 463;

    const frame = document.getElementById('frame');
    const screen = document.getElementById('screen');
    const notice = document.getElementById('notice');
    const message = document.getElementById('message');
    const detail = document.getElementById('detail');
    const progress = document.getElementById('progress');
    const bar = document.getElementById('bar');
    const percent = document.getElementById('percent');
    const again = document.getElementById('again');

    // --- What the box says when the program is not on it -----------------------

    const say = (text, more, button) => {
        message.textContent = text;
        detail.textContent = more || '';
        detail.hidden = !more;
        progress.hidden = true;
        again.hidden = !button;
        if (button) {
            again.textContent = button;
            again.onclick = () => location.reload();
        }
        screen.hidden = true;
        notice.hidden = false;
        if (button)
            again.focus();
    };

    const showProgress = (fraction) => {
        const value = Math.min(100, Math.floor(fraction * 100));
        bar.value = value;
        percent.textContent = `${value}\u00a0%`;
    };

    const failed = () => say('Не удалось загрузить тренажёр.',
                             'Проверьте подключение к интернету и попробуйте ещё раз.',
                             'Попробовать ещё раз');

    // --- The box's size and place --------------------------------------------------

    // The program keeps its layout of 609 by 463; on a smaller window or screen
    // Qt itself draws it smaller (QT_SCALE_FACTOR), so the text stays sharp
    // instead of being shrunk as a picture. When the window or the phone
    // turns, the box takes the new scale and the program is told it. The box
    // sits on whole pixels, so that at 100 % each of the program's pixels is
    // one of the screen's.
    const footer = document.querySelector('footer');
    const kMargin = 8;
    const kGap = 8;
    const fitScale = () => {
        const viewport = document.documentElement;
        const width = viewport.clientWidth - 2 * kMargin;
        const height = viewport.clientHeight - 2 * kMargin - kGap - footer.offsetHeight;
        return Math.max(0.25, Math.min(1, width / kWidth, height / kHeight));
    };
    let scale = fitScale();
    let runtime = null;  // the running program, told each new scale
    let programScale = scale;  // the scale the program draws at
    const tellScale = () => {
        if (runtime && Math.abs(scale - programScale) > 0.001) {
            programScale = scale;
            runtime.sorvenkaRescale?.(scale);
        }
    };
    let boxWidth = 0;
    let boxHeight = 0;
    const place = () => {
        const viewport = document.documentElement;
        boxWidth = Math.ceil(kWidth * scale);
        boxHeight = Math.ceil(kHeight * scale);
        const left = Math.max(0, Math.floor((viewport.clientWidth - boxWidth) / 2));
        const top = Math.max(0, Math.floor((viewport.clientHeight - boxHeight - kGap - footer.offsetHeight) / 2));
        frame.style.width = `${boxWidth}px`;
        frame.style.height = `${boxHeight}px`;
        frame.style.left = `${left}px`;
        frame.style.top = `${top}px`;
        // Shown once in place: a box that moved after it was drawn would
        // make the page jump under the pupil's eyes and finger.
        document.body.classList.add('placed');
        placeBelowBox(left, top + boxHeight + kGap);
    };

    // --- A teacher's link and the result to hand in ------------------------------

    // "?variant=7" opens variant 7 as its choice on the start screen would:
    // the program reads the value as it reads "--variant=7" on a command
    // line, so a bad one gives the start screen there too. Nothing else of
    // the address is passed on (a messenger may add its own parameters).
    const linkArguments = () => new URLSearchParams(location.search).getAll('variant')
        .map((value) => `--variant=${value}`);

    const result = document.getElementById('result');
    const resultText = document.getElementById('result-text');
    const copy = document.getElementById('copy');
    const share = document.getElementById('share');
    const resultSaid = document.getElementById('result-said');

    // The result goes under the box, as wide as it, and the footer under that;
    // the box itself stays where it is.
    const placeBelowBox = (left, top) => {
        result.style.left = `${left}px`;
        result.style.top = `${top}px`;
        result.style.width = `${boxWidth}px`;
        footer.style.top = `${top + (result.hidden ? 0 : result.offsetHeight + kGap)}px`;
    };

    // The program tells of each run's end with its result, and of a new run
    // with none (app/pageresult.h). The box keeps its place, also where the
    // page now needs a scroll bar, and the page is not scrolled under the
    // pupil: the end of the run stays in sight as it is.
    document.addEventListener('sorvenka-result', (event) => {
        const text = String(event.detail || '');
        resultText.textContent = text;
        resultSaid.textContent = '';
        result.hidden = !text;
        share.hidden = !navigator.share;
        placeBelowBox(frame.offsetLeft, frame.offsetTop + boxHeight + kGap);
    });

    // Text selected on the page (the result, say) is copied by the browser.
    const copiesSelection = (event) => (event.ctrlKey || event.metaKey) && !window.getSelection().isCollapsed;

    // The clipboard API needs a secure page (HTTPS or localhost); a school's
    // plain HTTP server gets the older way, through a selection.
    const copyBySelection = () => {
        const selection = window.getSelection();
        const range = document.createRange();
        range.selectNodeContents(resultText);
        selection.removeAllRanges();
        selection.addRange(range);
        const copied = document.execCommand('copy');
        if (copied)
            selection.removeAllRanges();
        return copied;
    };
    copy.addEventListener('click', async () => {
        let copied = false;
        try {
            await navigator.clipboard.writeText(resultText.textContent);
            copied = true;
        } catch {
            copied = copyBySelection();
        }
        resultSaid.textContent = copied ? 'Скопировано.' : 'Не удалось скопировать: выделите текст и скопируйте его.';
    });
    // A phone's share sheet, to a messenger or mail; closing it unused is no fault.
    share.addEventListener('click', () => {
        navigator.share({ title: 'Сорвенка', text: resultText.textContent }).catch(() => {});
    });

    // Where the screen has fewer pixels than that scale needs (a small
    // window on an ordinary monitor), Qt draws at the full size and the
    // browser shrinks the picture: lines one pixel wide drawn at a fraction
    // of a pixel would vanish. Qt takes its pixel ratio from the window.
    const ratio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
    if (ratio && ratio.get && ratio.configurable) {
        Object.defineProperty(window, 'devicePixelRatio', {
            configurable: true,
            enumerable: ratio.enumerable,
            get: () => (scale < 1 ? Math.max(ratio.get.call(window), 1 / scale) : ratio.get.call(window)),
        });
    }
    place();
    window.addEventListener('resize', () => {
        scale = fitScale();
        tellScale();
        place();
    });

    // --- Keys -------------------------------------------------------------------------

    // The letter keys answer whenever the page has the focus: a key pressed
    // while the focus is elsewhere on the page (after a click beside the box,
    // say) goes to the program's window on display. Tab keeps moving through
    // the page, and the link and buttons keep their own keys.
    const windowOnDisplay = () => {
        const root = screen.querySelector('#qt-shadow-container')?.shadowRoot;
        const shown = root && Array.from(root.querySelectorAll('.qt-window'))
            .find((element) => element.style.display !== 'none' && !element.classList.contains('inactive'));
        return shown ? shown.querySelector('canvas') : null;
    };
    for (const type of ['keydown', 'keyup']) {
        document.addEventListener(type, (event) => {
            if (!notice.hidden || event.key === 'Tab' || screen.contains(event.target)
                || event.target.closest?.('a, button') || copiesSelection(event))
                return;
            const canvas = windowOnDisplay();
            if (!canvas)
                return;
            event.preventDefault();
            canvas.focus();
            canvas.dispatchEvent(new KeyboardEvent(type, {
                key: event.key, code: event.code, location: event.location, repeat: event.repeat,
                ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
                bubbles: true, cancelable: true, composed: true,
            }));
        });
    }

    // --- Loading -------------------------------------------------------------------

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.compileStreaming !== 'function') {
        say('Этот браузер не может запустить тренажёр: в нём нет WebAssembly.',
            'Откройте страницу в свежей версии Яндекс Браузера, Chrome, Firefox, Edge или Safari.');
        return;
    }
    // The program arrives as one file; the bar counts its unpacked bytes,
    // whatever the server packed it with. It is asked for as this script
    // runs, which the page does before it reads Qt's loader and the
    // program's script, so that it is on its way while they are read.
    const fetchProgram = async () => {
        const response = await fetch('sorvenka.wasm');
        if (!response.ok)
            throw new Error(`sorvenka.wasm: HTTP ${response.status}`);
        const total = Number(frame.dataset.wasmBytes);
        const counted = response.clone().body.getReader();
        (async () => {
            let received = 0;
            for (;;) {
                const { done, value } = await counted.read();
                if (done)
                    break;
                received += value.byteLength;
                showProgress(received / total);
            }
            message.textContent = 'Запуск…';
        })().catch(() => {});
        return response;
    };
    const arriving = fetchProgram();
    arriving.catch(() => {});  // told once the program is to start

    // Compiled from the response itself where the server names its type
    // right, so the browser can keep the compiled code for the next visit.
    const compileProgram = async () => {
        const response = await arriving;
        const typed = (response.headers.get('Content-Type') || '').startsWith('application/wasm')
            ? response
            : new Response(response.body, { headers: { 'Content-Type': 'application/wasm' } });
        return WebAssembly.compileStreaming(typed);
    };

    // The scripts after this one (Qt's loader, the program's own and the
    // screen-reader layer) are read once the page is: this one runs as it is
    // read.
    const scriptsRead = new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));

    let running = false;
    const start = async () => {
        await scriptsRead;
        if (typeof qtLoad !== 'function' || typeof sorvenka_entry !== 'function') {
            failed();
            return false;
        }
        const program = compileProgram();
        programScale = scale;
        const instance = await qtLoad({
            arguments: linkArguments(),
            qt: {
                module: program,
                entryFunction: sorvenka_entry,
                containerElements: [screen],
                environment: scale < 1 ? { QT_SCALE_FACTOR: String(scale) } : {},
                // The program brings its own face and reads none of the pupil's.
                localFonts: { familiesCollection: 'NoFontFamilies' },
                onLoaded: () => {
                    running = true;
                    notice.hidden = true;
                },
                onExit: (exit) => {
                    if (!running)
                        failed();
                    else if (exit.crashed)
                        say('Тренажёр остановился из-за ошибки.', '', 'Начать снова');
                    else
                        say('Тренажёр закрыт.', '', 'Начать снова');
                },
            },
        });
        runtime = instance;
        // A turn while it was loading: the program started at the scale before it.
        tellScale();
        return true;
    };

    // The service worker starts once the start screen is drawn: its fetch of
    // every file would otherwise take a core from the first frame. Qt draws
    // in the animation frame after the program has started; the worker comes
    // in the task after that frame.
    start().then((started) => {
        if (started && 'serviceWorker' in navigator)
            requestAnimationFrame(() => setTimeout(() => navigator.serviceWorker.register('sw.js').catch(() => {})));
    }, (error) => {
        console.error('Сорвенка:', error);
        if (notice.hidden || !again.hidden)
            return;  // the program ran and ended, or it said so already
        failed();
    });
})();
