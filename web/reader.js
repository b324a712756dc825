// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's screen-reader layer. The program draws its windows into a
// canvas, which a screen reader cannot read; once the pupil turns the layer
// on (the page's first control), it lays over the box one element for each
// control of the window on display, with the name and description the
// program gives it, in the program's own focus order, and a live region
// that speaks each piece of news the program tells once. The program keeps
// the layer current (screenkit/webpage.cpp); the layer hands back a screen
// reader's presses and the keys typed on it. Pointer and touch go through
// it to the program as before.
'use strict';

(() => {
    const kRemembered = 'sorvenka-reader';
    const turnOn = document.getElementById('reader-on');
    const layer = document.getElementById('reader');
    const news = document.getElementById('news');

    let program = null;  // the program's entries, once it runs
    let on = false;
    let shownWindow = null;
    const elements = new Map();  // control id -> element
    let controls = [];  // as last shown, in the window's order

    // --- What the program tells ----------------------------------------------------

    const describe = (element, id, text) => {
        let description = document.getElementById(`reader-note-${id}`);
        if (!text) {
            element.removeAttribute('aria-describedby');
            description?.remove();
            return;
        }
        if (!description) {
            description = document.createElement('span');
            description.id = `reader-note-${id}`;
            description.hidden = true;
            element.after(description);
        }
        if (description.textContent !== text)
            description.textContent = text;
        element.setAttribute('aria-describedby', description.id);
    };

    const make = (control) => {
        const element = document.createElement(control.role === 'button' ? 'button' : 'div');
        if (control.role === 'button')
            element.type = 'button';
        else if (control.role !== 'text')
            element.setAttribute('role', control.role);
        element.dataset.id = control.id;
        element.dataset.role = control.role;
        return element;
    };

    const update = (element, control, [width, height]) => {
        if (control.role === 'img')
            element.setAttribute('aria-label', control.name);
        else if (element.textContent !== control.name)
            element.textContent = control.name;
        if (control.role === 'radio')
            element.setAttribute('aria-checked', String(control.checked));
        // One stop of Tab for a group of choices, as on the desktop; the
        // others still take the focus from a screen reader's cursor.
        if (control.tab >= 0)
            element.tabIndex = 0;
        else if (control.focusable)
            element.tabIndex = -1;
        else
            element.removeAttribute('tabindex');
        const [x, y, w, h] = control.rect;
        Object.assign(element.style, {
            left: `${100 * x / width}%`, top: `${100 * y / height}%`,
            width: `${100 * w / width}%`, height: `${100 * h / height}%`,
        });
        describe(element, control.id, control.description);
    };

    // Elements that stay keep their place, so the one with the focus keeps it.
    const show = (window) => {
        const kept = new Set();
        let before = null;
        for (const control of window.controls || []) {
            let element = elements.get(control.id);
            if (!element || element.dataset.role !== control.role) {
                element?.remove();
                element = make(control);
                elements.set(control.id, element);
                if (before)
                    (document.getElementById(`reader-note-${before.dataset.id}`) || before).after(element);
                else
                    layer.prepend(element);
            }
            update(element, control, window.size);
            kept.add(control.id);
            before = element;
        }
        for (const [id, element] of elements) {
            if (!kept.has(id)) {
                document.getElementById(`reader-note-${id}`)?.remove();
                element.remove();
                elements.delete(id);
            }
        }
        controls = window.controls || [];
        layer.setAttribute('aria-label', window.title || '');
        // A new window takes the focus to its own focused control, as
        // the desktop's window does when it comes up; and the focus follows
        // the window's where its keys moved it (the arrows among the choices).
        if (window.window !== shownWindow || layer.contains(document.activeElement)) {
            shownWindow = window.window;
            focusControl();
        }
    };

    const focusControl = () => {
        const focused = controls.find((control) => control.focused && control.tab >= 0);
        const element = focused && elements.get(focused.id);
        if (element && document.activeElement !== element)
            element.focus();
    };

    // A fresh element each time: the same words again (the result, after a
    // press at the end) are news again, and nothing older stays to be read.
    const tell = (text) => {
        const line = document.createElement('p');
        line.textContent = text;
        news.replaceChildren(line);
    };

    // --- What the pupil does on the layer ------------------------------------------------

    const start = () => {
        if (on || !program)
            return;
        on = true;
        turnOn.hidden = true;
        layer.hidden = false;
        program.on();
    };

    turnOn.addEventListener('click', () => {
        sessionStorage.setItem(kRemembered, 'on');
        if (program)
            start();
        else
            turnOn.textContent = 'Чтение с экрана включится, когда тренажёр загрузится';
    });

    // The program's window takes the page's focus whenever it comes up; with
    // the layer on, the layer keeps it, on the control the window focuses.
    document.getElementById('screen').addEventListener('focusin', (event) => {
        if (on && !layer.contains(event.target))
            focusControl();
    });

    layer.addEventListener('focusin', (event) => {
        const id = event.target.dataset?.id;
        if (id && !controls.find((control) => control.id === id)?.focused)
            program?.focus(id);
    });

    layer.addEventListener('click', (event) => {
        const target = event.target.closest('[data-id]');
        if (target && (target.dataset.role === 'button' || target.dataset.role === 'radio'))
            program?.press(target.dataset.id);
    });

    // Tab follows the window's focus order; from its last control it leaves
    // the box, as it leaves the page's other controls.
    const tabTo = (event) => {
        const focusable = controls.filter((control) => control.tab >= 0).sort((a, b) => a.tab - b.tab);
        const here = focusable.findIndex((control) => control.id === event.target.dataset?.id);
        const next = focusable[here + (event.shiftKey ? -1 : 1)];
        if (here < 0 || (!next && event.shiftKey))
            return;
        event.preventDefault();
        // Past the box's last control, not into the program's window.
        (next ? elements.get(next.id) : document.querySelector('footer a')).focus();
    };

    layer.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey)
            return;
        if (event.key === 'Tab') {
            tabTo(event);
        } else if ((event.key === 'Enter' || event.key === ' ') && event.target.dataset?.role === 'radio') {
            event.preventDefault();
            program?.press(event.target.dataset.id);
        } else if (event.key.startsWith('Arrow') || (event.key.length === 1 && event.key !== ' ')) {
            event.preventDefault();
            program?.key(event.key, event.key.length === 1 ? event.key : '');
        }
    });

    // --- The program's side --------------------------------------------------------------

    window.sorvenkaReader = {
        connect(readerOn, press, key, focus) {
            program = { on: readerOn, press, key, focus };
            // Qt's own button for this, in English, would be met first.
            const qt = document.querySelector('#qt-shadow-container')?.shadowRoot;
            if (qt) {
                const sheet = new CSSStyleSheet();
                sheet.replaceSync('.hidden-visually-read-by-screen-reader { display: none !important; }');
                qt.adoptedStyleSheets = [...qt.adoptedStyleSheets, sheet];
                // Qt makes its canvases editable, for the clipboard's events,
                // which the program has no use for; so they would be stops
                // of Tab before the page's button, where a screen reader
                // finds an unnamed text field. Qt still gives them the focus
                // itself, and a click does.
                const offTab = () => qt.querySelectorAll('canvas').forEach((canvas) => {
                    if (canvas.isContentEditable || canvas.tabIndex !== -1) {
                        canvas.contentEditable = 'false';
                        canvas.tabIndex = -1;
                    }
                });
                offTab();
                new MutationObserver(offTab).observe(qt, { childList: true, subtree: true });
            }
            if (sessionStorage.getItem(kRemembered) === 'on')
                start();
        },
        show: (text) => show(JSON.parse(text)),
        tell,
    };
})();
