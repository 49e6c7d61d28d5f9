// The page's controls that show what the core says: the log, the progress
// bar, the status line with the readout, the error box, the Lap Lines List,
// the Show panel and the list of open joins. They hold no rule of their own:
// every text and every choice comes from the viewer.

const $ = (id) => document.getElementById(id);

// The log is never cleared; like the desktop's it starts with an empty line,
// and each line goes below the last.
export function appendLog(lines) {
  const log = $('log');
  const followsEnd = log.scrollTop + log.clientHeight >= log.scrollHeight - 2;
  if (lines.length > 0) log.append('\n' + lines.join('\n'));
  if (followsEnd) log.scrollTop = log.scrollHeight;
}

export function showProgress({ max, value }) {
  const bar = $('progress');
  // A progress element needs a maximum above 0.
  bar.max = Math.max(max, 1);
  bar.value = value;
}

// The status line's message, as the core says it: the last status posted,
// or a measure over it.
export function showStatus(text) {
  if ($('status').textContent === text) return;
  $('status').textContent = text;
  $('status').title = text;
}

export function showReadout(text) {
  if ($('readout').textContent === text) return;
  $('readout').textContent = text;
  $('readout').title = text;
}

let audio = null;
// The desktop's beep: a short tone, once the page may play sound.
function beep() {
  try {
    audio ??= new AudioContext();
    const tone = audio.createOscillator();
    const level = audio.createGain();
    tone.frequency.value = 880;
    level.gain.value = 0.08;
    tone.connect(level).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.12);
  } catch {
    // No sound on this page: the box still says it.
  }
}

// The box of a message: its text and, for a text that names no file, the
// file's name and folder below it.
export function showMessage(message) {
  if (message.beep) beep();
  $('message-text').textContent = message.text;
  $('message-details').textContent = message.details;
  const box = $('message-box');
  if (!box.open) box.showModal();
}

export function buildLapLines(captions, chosen) {
  const group = $('lap-lines');
  captions.forEach((caption, index) => {
    const label = document.createElement('label');
    const item = document.createElement('input');
    item.type = 'radio';
    item.name = 'lap-line';
    item.value = String(index);
    item.checked = index === 0;
    item.addEventListener('change', () => item.checked && chosen(index));
    label.append(item, caption);
    group.append(label);
  });
}

const showKey = (key) => 'virelap.show.' + key;

// One checkbox per Show group, with its swatch; the choice is kept in the
// browser for the next visit, as the desktop keeps it in its settings.
export function buildShowPanel(groups, apply) {
  const panel = $('show');
  for (const group of groups) {
    const kept = localStorage.getItem(showKey(group.key));
    const shown = kept === null ? group.shown : kept === 'true';
    apply(group.key, shown);
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.checked = shown;
    box.dataset.key = group.key;
    box.addEventListener('change', () => {
      localStorage.setItem(showKey(group.key), String(box.checked));
      apply(group.key, box.checked);
    });
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    for (const colour of group.swatch) {
      const part = document.createElement('span');
      part.style.background = colour;
      swatch.append(part);
    }
    label.append(box, swatch, group.caption);
    panel.append(label);
  }
}

// A list of rows to choose from under its summary, as {summary, rows} of
// texts; choose(row) after a click, Enter or Space, or the arrow keys.
function showRows(summary, table, list, choose) {
  $(summary).textContent = list.summary;
  const body = $(table).tBodies[0];
  body.replaceChildren();
  list.rows.forEach((cells, row) => {
    const line = body.insertRow();
    line.tabIndex = 0;
    for (const text of cells) {
      const cell = line.insertCell();
      cell.textContent = text;
      cell.title = text; // a long text reads in full where the cell cuts it
    }
    const chosen = () => {
      for (const other of body.rows) other.classList.toggle('chosen', other === line);
      choose(row);
    };
    line.addEventListener('click', chosen);
    line.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') chosen();
      const next = event.key === 'ArrowDown' ? line.nextElementSibling
        : event.key === 'ArrowUp' ? line.previousElementSibling : null;
      if (next) {
        event.preventDefault();
        next.focus();
        next.click();
      }
    });
  });
  $(table).classList.toggle('has-rows', list.rows.length > 0);
}

// The open joins of the last completed open; a chosen row turns the view to
// its join.
export function showTrackCheck(check, choose) {
  showRows('check-summary', 'check-table', check, choose);
}

const judgedKey = (key) => 'virelap.lapLineCheck.' + key;

// The lap lines the browser keeps left out from an earlier visit, handed to
// judge(file, false) before the first open.
export function restoreJudgedLines(check, judge) {
  check.lines.forEach((line, file) => {
    if (localStorage.getItem(judgedKey(line.key)) === 'false') judge(file, false);
  });
}

// The lap line check's findings; a chosen row frames its finding, and a
// tick per lap line judges it or leaves it out (judge(file, on)), kept in
// the browser as the desktop keeps it in its settings.
export function showLapLineCheck(check, choose, judge) {
  const ticks = $('lines-judged');
  if (ticks.children.length !== check.lines.length) {
    ticks.replaceChildren(...check.lines.map((line, file) => {
      const label = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.id = `judge-${line.key}`;
      box.addEventListener('change', () => {
        localStorage.setItem(judgedKey(line.key), String(box.checked));
        judge(file, box.checked);
      });
      label.append(box, ` ${line.caption}`);
      return label;
    }));
  }
  check.lines.forEach((line, file) => { ticks.children[file].firstChild.checked = line.judged; });
  showRows('lines-summary', 'lines-table', check, choose);
}

// What the last reload changed; a chosen row frames it.
export function showChanges(changes, choose) {
  showRows('changes-summary', 'changes-table', changes, choose);
}
