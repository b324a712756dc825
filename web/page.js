// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's screens made of the browser's own elements, over the run rules
// of sorvenka.wasm: the program decides, tells and draws nothing itself;
// this shows what it says and hands it the pupil's presses and keys.
'use strict';

(() => {
    const $ = (id) => document.getElementById(id);
    const start = $('start');
    const grid = $('choices-grid');
    const loading = $('loading');
    const linkFault = $('link-fault');
    const drill = $('drill');
    const drillTitle = $('drill-title');
    const word = $('word');
    const squares = $('squares');
    const note = $('note');
    const score = $('score');
    const scoreValue = $('score-value');
    const grade = $('grade');
    const seconds = $('seconds');
    const status = $('status');
    const news = $('news');
    const buttons = [$('letter-e'), $('letter-i'), $('repeat'), $('exit')];
    const result = $('result');
    const nameField = $('name');
    const resultHeading = $('result-heading');
    const resultText = $('result-text');
    const resultActions = $('result-actions');
    const copy = $('copy');
    const share = $('share');
    const resultSaid = $('result-said');
    const closed = $('closed');
    // The page's captions come with its HTML, from the desktop's: its title,
    // the program's name, and the answer buttons' letters.
    const programName = document.title;
    const [letterE, letterI] = [buttons[0].textContent, buttons[1].textContent];

    // --- What the page shows when the drill cannot run or has ended ---------------

    const say = (message, detail, again) => {
        start.hidden = true;
        drill.hidden = true;
        // A finished run's result stays, to be handed in.
        result.hidden = !resultText.value;
        closed.hidden = false;
        $('closed-message').textContent = message;
        $('closed-detail').textContent = detail || '';
        $('closed-detail').hidden = !detail;
        $('again').textContent = again;
        $('again').hidden = !again;
        if (again)
            $('again').focus();
    };
    $('again').addEventListener('click', () => location.reload());
    const failed = () => say('Не удалось загрузить тренажёр.',
                             'Проверьте подключение к интернету и попробуйте ещё раз.', 'Попробовать ещё раз');

    // --- The program and its texts -----------------------------------------------------

    let program = null;  // sorvenka.wasm's exports
    let read = null;
    let give = null;
    let ask = null;

    // --- The drill screen, as the run rules tell it ---------------------------------

    let counting = null;
    let ended = false;
    let endedAt = null;
    let resultNext = false;  // the next Tab goes to the result
    const notes = [];

    const squareOf = (k) => squares.children[k].firstElementChild;
    const makeSquares = (count) => {
        for (let k = 0; k < count; ++k) {
            const item = document.createElement('li');
            const square = document.createElement('button');
            square.type = 'button';
            square.className = 'square';
            square.dataset.square = String(k);
            const description = document.createElement('span');
            description.id = `note-${k}`;
            description.hidden = true;
            item.append(square, description);
            squares.append(item);
        }
    };
    const markSquare = (k, state, text) => {
        const square = squareOf(k);
        square.dataset.state = ['', 'right', 'wrong'][state];
        square.disabled = state === 0;
        square.setAttribute('aria-label', ask('sorvenka_square_name', k + 1, state));
        square.textContent = ['', '✓', '✗'][state];
        notes[k] = text;
        $(`note-${k}`).textContent = text;
        if (text)
            square.setAttribute('aria-describedby', `note-${k}`);
        else
            square.removeAttribute('aria-describedby');
    };

    const view = {
        showFreshRun() {
            ended = false;
            resultNext = false;
            drill.classList.remove('ended');
            for (let k = 0; k < squares.children.length; ++k)
                markSquare(k, 0, '');
            note.hidden = true;
            score.hidden = true;
            grade.hidden = true;
            grade.dataset.note = '';
            showResult('');
            if (!drill.hidden)
                document.body.classList.add('running');
        },
        showWord(pointer, length) {
            word.textContent = read(pointer, length);
        },
        markSquare(k, right, rightSoFar, pointer, length) {
            markSquare(k, right ? 1 : 2, read(pointer, length));
            scoreValue.textContent = String(rightSoFar);
        },
        showRunEnd(correctCount, gradePointer, gradeLength, notePointer, noteLength) {
            ended = true;
            endedAt = new Date();
            drill.classList.add('ended');
            document.body.classList.remove('running');
            scoreValue.textContent = String(correctCount);
            score.hidden = false;
            grade.textContent = read(gradePointer, gradeLength);
            grade.dataset.note = read(notePointer, noteLength);
            grade.hidden = false;
        },
        showSeconds(value) {
            seconds.textContent = String(value);
        },
        setCounting(running) {
            if (running && !counting)
                counting = setInterval(() => program.sorvenka_tick(), 1000);
            else if (!running && counting) {
                clearInterval(counting);
                counting = null;
            }
        },
        showStartScreen() {
            drill.hidden = true;
            document.body.classList.remove('running');
            start.hidden = false;
            document.title = programName;
            (grid.querySelector('input:checked') || grid.querySelector('input'))?.focus();
        },
    };

    // One live region for the run's news: each piece a new paragraph, so that
    // the same words twice are told twice.
    const tell = (text) => {
        if (!text)
            return;
        const piece = document.createElement('p');
        piece.textContent = text;
        news.replaceChildren(piece);
    };
    // Read with the button the focus is on or comes to.
    const updateStatus = () => {
        status.textContent = ask('sorvenka_status');
    };

    const answer = (letter) => {
        if (drill.hidden)
            return;
        give(letter);
        const said = ask('sorvenka_answer');
        if (ended) {
            // The page around the focused button changes at a run's end, and
            // a screen reader presents the button again: with the result in
            // its description that would tell the result twice. The live
            // region tells it; the description has it once that is done.
            status.textContent = '';
            setTimeout(updateStatus, 1500);
        } else {
            updateStatus();
        }
        tell(said);
        if (ended && !resultText.textContent) {
            showResult(resultFor(endedAt));
            resultNext = true;
        }
    };

    // A teacher's link opens the drill as the page loads; a screen reader
    // that is still taking in the new page then misses the focus coming to
    // its first button, and with it the first word. It comes a moment after.
    const loaded = new Promise((resolve) => {
        if (document.readyState === 'complete')
            resolve();
        else
            window.addEventListener('load', resolve, { once: true });
    });
    const open = (number, fromLink = false) => {
        const title = ask('sorvenka_title', number);
        linkFault.hidden = true;
        start.hidden = true;
        drillTitle.textContent = title;
        document.title = `${title} · ${programName}`;
        document.body.classList.add('running');
        drill.hidden = false;
        program.sorvenka_open(number);
        const choice = grid.querySelector(`input[value="${number}"]`);
        if (choice)
            choice.checked = true;
        updateStatus();
        const first = buttons[program.sorvenka_focus_order(number, 0)];
        if (fromLink)
            loaded.then(() => setTimeout(() => first?.focus(), 300));
        else
            first?.focus();
    };

    // --- Presses as on the desktop ---------------------------------------------------

    // The choices and "Повторить" act on the press of the left button (or a
    // finger), at once, and on a screen reader's press; not on a key, which
    // on the desktop selects a choice or does nothing. The click that ends a
    // press that acted falls on whatever screen came up and is dropped.
    let keyDown = false;
    let dropClick = false;
    document.addEventListener('keydown', () => {
        keyDown = true;
        dropClick = false;
    }, true);
    document.addEventListener('keyup', () => setTimeout(() => { keyDown = false; }), true);
    document.addEventListener('pointerdown', () => { dropClick = false; }, true);
    document.addEventListener('click', (event) => {
        if (dropClick) {
            dropClick = false;
            event.preventDefault();
            event.stopPropagation();
        }
    }, true);
    const onPress = (element, pick, act) => {
        element.addEventListener('pointerdown', (event) => {
            const target = pick(event.target);
            if (event.button !== 0 || !event.isPrimary || target === null)
                return;
            event.preventDefault();  // no focus ring left behind on the screen that goes
            dropClick = true;
            act(target);
        });
        element.addEventListener('click', (event) => {
            const target = pick(event.target);
            if (keyDown || target === null)
                return;
            event.preventDefault();
            act(target);
        });
    };
    const choiceOf = (target) => {
        const choice = target.closest?.('.choice');
        return choice ? Number(choice.querySelector('input').value) : null;
    };
    onPress(grid, choiceOf, open);
    // Enter on a choice opens it: Orca hands a pupil's Enter to the page
    // rather than pressing the choice, and it selects nothing, so it serves
    // as the screen reader's press.
    grid.addEventListener('keydown', (event) => {
        const number = choiceOf(event.target);
        if (event.key === 'Enter' && number !== null && !event.repeat
            && !(event.ctrlKey || event.altKey || event.metaKey || event.shiftKey)) {
            event.preventDefault();
            open(number);
        }
    });
    onPress($('repeat'), () => true, () => {
        note.hidden = true;
        program.sorvenka_repeat();
    });
    buttons[0].addEventListener('click', () => answer(letterE));
    buttons[1].addEventListener('click', () => answer(letterI));
    buttons[3].addEventListener('click', () => {
        view.setCounting(false);
        say('Тренажёр закрыт.', '', 'Начать снова');
    });

    // --- Keys as on the desktop ----------------------------------------------------------

    // Either layout's letter answers; a held key once; nothing with Ctrl,
    // Alt or Meta, but Ctrl+C (or Ctrl+Insert) copies a finished run's result.
    const letters = {
        [letterE]: letterE, [letterE.toUpperCase()]: letterE, e: letterE, E: letterE,
        [letterI]: letterI, [letterI.toUpperCase()]: letterI, i: letterI, I: letterI,
    };
    const typing = (target) => target.matches?.('input, textarea');
    document.addEventListener('keydown', (event) => {
        if (drill.hidden || typing(event.target))
            return;
        if (event.ctrlKey || event.altKey || event.metaKey) {
            const copyKey = event.code === 'KeyC' || event.key === 'Insert';
            if (event.ctrlKey && !event.altKey && !event.metaKey && copyKey && ended
                && window.getSelection().isCollapsed) {
                event.preventDefault();
                copyResult();
            }
            return;
        }
        const letter = letters[event.key];
        if (letter) {
            event.preventDefault();
            if (!event.repeat)
                answer(letter);
        } else if (event.key === 'Tab' && !event.shiftKey && resultNext && drill.contains(event.target)) {
            // At a run's end the result comes next, whichever button the focus is on.
            event.preventDefault();
            resultNext = false;
            resultText.focus();
        }
    });

    // --- An answered square's note, on hover, on focus or on a tap ----------------------

    const showNote = (text, anchor) => {
        if (!text) {
            note.hidden = true;
            return;
        }
        note.textContent = text;
        note.hidden = false;
        const area = note.offsetParent.getBoundingClientRect();
        note.style.top = `${anchor.getBoundingClientRect().bottom - area.top}px`;
    };
    const noteOf = (target) => {
        const square = target.closest?.('.square');
        return square && !square.disabled ? [notes[Number(square.dataset.square)], square] : null;
    };
    for (const type of ['pointerover', 'focusin', 'click']) {
        squares.addEventListener(type, (event) => {
            const found = noteOf(event.target);
            if (found)
                showNote(...found);
        });
    }
    squares.addEventListener('pointerout', (event) => {
        if (event.pointerType === 'mouse' && !squares.contains(document.activeElement))
            note.hidden = true;
    });
    squares.addEventListener('focusout', (event) => {
        if (!squares.contains(event.relatedTarget))
            note.hidden = true;
    });
    grade.addEventListener('pointerover', () => showNote(grade.dataset.note, grade));
    grade.addEventListener('pointerout', () => { note.hidden = true; });

    // --- The result to hand in, with the pupil's name -----------------------------------

    const kNameKey = 'sorvenka-name';
    try {
        nameField.value = localStorage.getItem(kNameKey) || '';
    } catch {
        // A browser that keeps nothing for the page: the name is typed each time.
    }
    const resultFor = (at) => {
        give(nameField.value.trim());
        return ask('sorvenka_result_text', at.getFullYear(), at.getMonth() + 1, at.getDate(), at.getHours(),
                   at.getMinutes());
    };
    // As tall as its lines, wrapped as the width makes them.
    const fitResult = () => {
        resultText.rows = 1;
        resultText.style.height = 'auto';
        resultText.style.height = `${resultText.scrollHeight + 2}px`;
    };
    window.addEventListener('resize', () => {
        if (!resultText.hidden)
            fitResult();
    });
    function showResult(text) {
        resultText.textContent = text;
        resultText.value = text;
        resultSaid.textContent = '';
        for (const element of [resultHeading, resultText, resultActions])
            element.hidden = !text;
        fitResult();
        share.hidden = !navigator.share;
        if (text && resultActions.getBoundingClientRect().bottom > window.innerHeight)
            resultActions.scrollIntoView({ block: 'end' });
    }
    nameField.addEventListener('input', () => {
        try {
            localStorage.setItem(kNameKey, nameField.value);
        } catch {
            // Kept for this visit only.
        }
        if (ended && resultText.textContent)
            showResult(resultFor(endedAt));
    });

    // The clipboard API needs a secure page (HTTPS or localhost); a school's
    // plain HTTP server gets the older way, through a selection.
    const copyBySelection = () => {
        const focused = document.activeElement;
        resultText.select();
        const copied = document.execCommand('copy');
        resultText.setSelectionRange(0, 0);
        focused?.focus();
        return copied;
    };
    async function copyResult() {
        let copied = false;
        try {
            await navigator.clipboard.writeText(resultText.value);
            copied = true;
        } catch {
            copied = copyBySelection();
        }
        resultSaid.textContent = copied ? 'Скопировано.' : 'Не удалось скопировать: выделите текст и скопируйте его.';
    }
    copy.addEventListener('click', copyResult);
    // A phone's share sheet, to a messenger or mail; closing it unused is no fault.
    share.addEventListener('click', () => {
        navigator.share({ title: programName, text: resultText.value }).catch(() => {});
    });

    // --- The start screen, once the program is there -----------------------------------------

    // In the desktop's focus order ("2" to "5", "1", "6" to "20"), which the
    // first Tab and the arrows follow, each shown in its own place.
    const showChoices = () => {
        const count = program.sorvenka_variant_count();
        const made = [];
        for (let k = 0; k < count; ++k) {
            const n = program.sorvenka_focus_choice(k);
            const label = document.createElement('label');
            label.className = 'choice';
            label.style.order = String(n);
            const input = document.createElement('input');
            input.type = 'radio';
            input.name = 'variant';
            input.value = String(n);
            const caption = document.createElement('span');
            caption.textContent = ask('sorvenka_choice_caption', n);
            label.append(input, caption);
            made.push(label);
        }
        grid.replaceChildren(...made);
        // A teacher's link opens its variant as its choice would; a bad one
        // leaves the start screen and says which variants there are.
        const values = new URLSearchParams(location.search).getAll('variant');
        const linked = values.length ? (give(values.map((value) => `${value}\0`).join('')),
                                        program.sorvenka_link_variant(values.length)) : 0;
        if (linked) {
            open(linked, true);
            return;
        }
        if (values.length) {
            linkFault.hidden = false;
            // Told once it is on the page: a line that comes with the page is not news.
            requestAnimationFrame(() => {
                linkFault.textContent = `В ссылке нет такого варианта. Выберите вариант от 1 до ${count}.`;
            });
        }
    };

    // --- Loading ------------------------------------------------------------------------------

    if (!window.sorvenkaProgram?.usable) {
        say('Этот браузер не может запустить тренажёр: в нём нет WebAssembly.',
            'Откройте страницу в свежей версии Яндекс Браузера, Chrome, Firefox, Edge или Safari.');
        return;
    }
    window.sorvenkaProgram.load(view).then((loaded) => {
        ({ exports: program, read, give, ask } = loaded);
        makeSquares(program.sorvenka_square_count());
        showChoices();
        loading.remove();
        // The service worker keeps everything for the next visit, once the
        // page is up: its fetches would otherwise compete with the first one.
        if ('serviceWorker' in navigator)
            setTimeout(() => navigator.serviceWorker.register('sw.js').catch(() => {}), 0);
    }, (error) => {
        console.error(`${programName}:`, error);
        failed();
    });
})();
