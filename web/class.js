// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class page: the chat the teacher pastes or opens is read by the run
// rules' own reader, compiled to class.wasm (web/classentry.cpp), and shown
// as the marks and a table. Every text from the chat goes on the page as text
// (textContent), never as markup. Nothing leaves the device, and nothing is
// kept on it unless the teacher asks.
'use strict';

(() => {
    const $ = (id) => document.getElementById(id);
    const chat = $('chat');
    const files = $('files');
    const remember = $('remember');
    const tbody = document.querySelector('#results tbody');
    const kKept = 'sorvenka-class';
    // The files opened, read beside the field rather than put into it: a
    // field of megabytes is more than a browser lays out quickly.
    let opened = [];

    // --- The program ---------------------------------------------------------------------

    let program = null;  // class.wasm's exports
    let ask = null;  // calls an export, the text it handed back
    let give = null;  // puts a text where the next call reads it

    // --- Reading ------------------------------------------------------------------------

    let grades = [];
    let marks = {};
    let rows = [];
    let order = { key: null, descending: false };

    const parseRow = (line) => {
        const f = line.split('\t');
        const row = { line: +f[0], pupil: f[1], from: f[2], fault: f[3] };
        if (row.fault)
            return row;
        return Object.assign(row, {
            variant: +f[4], ended: f[5], right: +f[6], grade: f[7], gradeRank: +f[8], seconds: +f[9],
            words: f[10], edited: f[11] === '1', tooFast: f[12] === '1', latest: f[13] === '1', runs: +f[14],
        });
    };

    const readSummary = () => {
        const [first, ...lines] = ask('class_summary').split('\n');
        const counts = first.split('\t').map(Number);
        const words = (fields) => {
            const list = [];
            for (let k = 2; k + 1 < fields.length; k += 2)
                list.push({ word: fields[k], count: +fields[k + 1] });
            return list;
        };
        const groups = lines.map((line) => line.split('\t'));
        const all = groups.pop() || ['', '0'];
        return {
            results: counts[0], unread: counts[1], grades: counts.slice(2),
            rules: groups.map((g) => ({ name: g[0], count: +g[1], words: words(g) })),
            words: words(all),
        };
    };

    const rowMarks = (row) => [
        row.edited && [marks.edited, 'edited'],
        row.tooFast && [marks.tooFast, 'fast'],
        row.runs > 1 && row.latest && [marks.latest, 'latest'],
    ].filter(Boolean);

    // --- Showing ------------------------------------------------------------------------

    const cell = (tr, text, className) => {
        const td = document.createElement('td');
        td.textContent = text;
        if (className)
            td.className = className;
        tr.append(td);
        return td;
    };

    const sorted = () => {
        const list = rows.filter((row) => !row.fault);
        const byName = (a, b) => a.pupil.localeCompare(b.pupil, 'ru') || a.line - b.line;
        const compare = {
            pupil: byName,
            variant: (a, b) => a.variant - b.variant || byName(a, b),
            grade: (a, b) => a.gradeRank - b.gradeRank || byName(a, b),
        }[order.key];
        if (compare)
            list.sort((a, b) => (order.descending ? -1 : 1) * compare(a, b));
        return list;
    };

    const rowOf = (row) => {
        const tr = document.createElement('tr');
        if (row.edited)
            tr.className = 'edited';
        const name = document.createElement('th');
        name.scope = 'row';
        name.textContent = row.pupil;
        tr.append(name);
        cell(tr, String(row.variant), 'number');
        cell(tr, row.ended, 'when');
        cell(tr, String(row.right), 'number');
        cell(tr, row.grade);
        cell(tr, String(row.seconds), 'number');
        cell(tr, row.words || '—', 'words');
        const td = cell(tr, '');
        for (const [text, kind] of rowMarks(row)) {
            const mark = document.createElement('span');
            mark.className = `mark ${kind}`;
            mark.textContent = text;
            td.append(mark);
        }
        return tr;
    };

    // The first rows at once, the rest a batch a turn, so that a whole
    // term's chat shows at once and the page answers while it fills.
    const kFirstRows = 200;
    const kBatchRows = 1000;
    let filling = 0;
    const showTable = () => {
        const list = sorted();
        const fill = ++filling;
        const add = (from, count) => {
            const batch = document.createDocumentFragment();
            for (const row of list.slice(from, from + count))
                batch.append(rowOf(row));
            tbody.append(batch);
            if (from + count < list.length)
                setTimeout(() => { if (fill === filling) add(from + count, kBatchRows); }, 0);
        };
        tbody.replaceChildren();
        add(0, kFirstRows);
        for (const th of document.querySelectorAll('th[data-sort]')) {
            if (th.dataset.sort === order.key)
                th.setAttribute('aria-sort', order.descending ? 'descending' : 'ascending');
            else
                th.removeAttribute('aria-sort');
        }
    };

    const showSummary = (summary) => {
        const parts = grades.map((name, k) => `${name}: ${summary.grades[k]}`);
        const counts = !summary.results && !summary.unread ? 'Результатов пока нет.'
            : `Результатов: ${summary.results}. ${parts.join(', ')}.` +
              (summary.unread ? ` Не прочитано: ${summary.unread}.` : '');
        // The count is a live region, said as the reading settles:
        // set again, even to the same words, it would be said again on
        // every key. Being the summary's own line, it is not read twice
        // either when the page is read through.
        if ($('counts').textContent !== counts)
            $('counts').textContent = counts;
        const rules = document.createDocumentFragment();
        for (const rule of summary.rules) {
            const li = document.createElement('li');
            const words = rule.words.slice(0, 5).map((w) => `${w.word} (${w.count})`).join(', ');
            li.textContent = `${rule.name}: ошибок ${rule.count}; ${words}`;
            rules.append(li);
        }
        $('rules').replaceChildren(rules);
        const most = summary.words.slice(0, 5).map((w) => `${w.word} (${w.count})`).join(', ');
        $('words').textContent = most ? `Чаще всего ошибались в словах: ${most}.`
            : summary.results ? 'Ошибок нет.' : '';
        $('caption').textContent = `Результаты учеников: ${summary.results}`;
    };

    const showUnread = () => {
        const list = document.createDocumentFragment();
        for (const row of rows.filter((r) => r.fault)) {
            const li = document.createElement('li');
            li.textContent = `Строка ${row.line}, ${row.pupil}: ${row.fault}`;
            list.append(li);
        }
        $('unread').querySelector('ul').replaceChildren(list);
        $('unread').hidden = !list.childNodes.length;
    };

    const read = () => {
        if (!program)
            return;
        give([chat.value, ...opened.map((file) => file.text)].join('\n'));
        rows = program.class_read() ? ask('class_results').split('\n').map(parseRow) : [];
        const summary = readSummary();
        showSummary(summary);
        showTable();
        showUnread();
    };

    // The table follows the text as it comes, read once per frame at most.
    let pending = false;
    const readSoon = () => {
        if (pending)
            return;
        pending = true;
        requestAnimationFrame(() => {
            pending = false;
            read();
        });
    };

    // --- What the teacher does -----------------------------------------------------------

    const showOpened = () => {
        const megabytes = (file) => (file.text.length * 2 / 1e6).toLocaleString('ru', { maximumFractionDigits: 1 });
        $('opened').textContent = opened.length
            ? `Открыты: ${opened.map((file) => `${file.name} (${megabytes(file)} МБ)`).join(', ')}` : '';
        $('opened').hidden = !opened.length;
    };

    const keep = () => {
        if (!remember.checked)
            return;
        try {
            localStorage.setItem(kKept, JSON.stringify({ chat: chat.value, files: opened }));
        } catch {
            $('said').textContent = 'Не поместилось в память устройства.';
        }
    };

    chat.addEventListener('input', () => {
        keep();
        readSoon();
    });
    files.addEventListener('change', async () => {
        const chosen = Array.from(files.files);
        files.value = '';
        opened = opened.concat(await Promise.all(chosen.map(async (file) => ({ name: file.name, text: await file.text() }))));
        showOpened();
        keep();
        read();
    });
    remember.addEventListener('change', () => {
        if (remember.checked) {
            keep();
        } else {
            try { localStorage.removeItem(kKept); } catch { /* nothing was kept */ }
        }
    });
    $('clear').addEventListener('click', () => {
        chat.value = '';
        opened = [];
        showOpened();
        remember.checked = false;
        try { localStorage.removeItem(kKept); } catch { /* nothing was kept */ }
        read();
        chat.focus();
    });

    for (const th of document.querySelectorAll('th[data-sort]')) {
        th.querySelector('button').addEventListener('click', () => {
            order = { key: th.dataset.sort, descending: order.key === th.dataset.sort && !order.descending };
            showTable();
        });
    }

    // Tab apart, a line a row, the headers first: for a spreadsheet or a journal.
    const tableText = () => {
        const headers = Array.from(document.querySelectorAll('#results thead th'), (th) => th.textContent.trim());
        const lines = sorted().map((row) => [row.pupil, row.variant, row.ended, row.right, row.grade, row.seconds,
            row.words, rowMarks(row).map(([text]) => text).join(', ')].join('\t'));
        return [headers.join('\t'), ...lines].join('\n') + '\n';
    };
    const copyByHand = (text) => {
        const area = document.createElement('textarea');
        area.value = text;
        area.setAttribute('readonly', '');
        area.className = 'reader-only';
        document.body.append(area);
        area.select();
        const done = document.execCommand('copy');
        area.remove();
        return done;
    };
    $('copy-table').addEventListener('click', async () => {
        const text = tableText();
        let done = false;
        try {
            await navigator.clipboard.writeText(text);
            done = true;
        } catch {
            done = copyByHand(text);
        }
        $('said').textContent = done ? 'Таблица скопирована.' : 'Не удалось скопировать таблицу.';
    });
    $('print').addEventListener('click', () => window.print());

    // --- Loading ------------------------------------------------------------------------

    try {
        const kept = JSON.parse(localStorage.getItem(kKept));
        if (kept) {
            chat.value = kept.chat || '';
            opened = kept.files || [];
            remember.checked = true;
            showOpened();
        }
    } catch { /* storage is off, or holds nothing of ours: nothing to restore */ }

    window.sorvenkaProgram.load({}, 'class.wasm').then((loaded) => {
        ({ exports: program, ask, give } = loaded);
        grades = ask('class_texts', 0).split('\t');
        const [edited, tooFast, latest] = ask('class_texts', 1).split('\t');
        marks = { edited, tooFast, latest };
        read();
        document.body.dataset.ready = 'yes';
        if ('serviceWorker' in navigator)
            setTimeout(() => navigator.serviceWorker.register('sw.js').catch(() => {}), 0);
    }, (error) => {
        console.error('Сорвенка:', error);
        $('counts').textContent = 'Не удалось загрузить страницу. Проверьте подключение к интернету и обновите её.';
    });
})();
