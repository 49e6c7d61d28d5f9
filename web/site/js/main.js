// The page: loads the core (the session and the renderer as WebAssembly),
// then ties the controls to it. Every figure, text and rule comes from the
// core; this file only moves bytes and events to it and shows its answers.
import createVirelap from '../virelap.js';
import { Profiles } from './profiles.js';
import { openLaunchedFiles } from './launched.js';
import { keepOffline } from './offline.js';
import { FileListSource, FolderSource, HandleListSource, SampleSource, sourceOfDrop } from './sources.js';
import { TrackOpener } from './track_opener.js';
import { fetchShown, loaded } from './loading.js';
import { openDialog, wireDialogs } from './dialogs.js';
import { ViewEvents } from './view_events.js';
import {
  appendLog, buildLapLines, buildShowPanel, showChanges, showMessage, showProgress, showReadout, showStatus,
  showTrackCheck,
  showLapLineCheck, restoreJudgedLines,
} from './panels.js';

const $ = (id) => document.getElementById(id);
const FOLLOW_POLL_MS = 5;
// How often the core's clock ticks while the view rings the place last framed.
const MARK_TICK_MS = 100;

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// A View setting's checkbox, its choice kept in the browser for the next
// visit as the window keeps it in its settings.
function keptSetting(id, key, byDefault, apply) {
  const box = $(id);
  const kept = localStorage.getItem(key);
  box.checked = kept === null ? byDefault : kept === 'true';
  apply(box.checked);
  box.addEventListener('change', () => {
    localStorage.setItem(key, String(box.checked));
    apply(box.checked);
  });
}

// A key as the command table writes it: "Ctrl+G", "F5", "Home" (Command on
// a Mac is Ctrl).
function shortcutOf(event) {
  const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  const held = [[event.ctrlKey || event.metaKey, 'Ctrl'], [event.altKey, 'Alt'], [event.shiftKey, 'Shift']];
  return [...held.filter(([down]) => down).map(([, name]) => name), key].join('+');
}

function chooseTrack(paths) {
  const box = $('track-chooser');
  const list = $('track-choice');
  list.replaceChildren(...paths.map((path) => new Option(path, path)));
  list.selectedIndex = 0;
  openDialog(box);
  return new Promise((resolve) => {
    list.ondblclick = () => box.close('open');
    box.onclose = () => resolve(box.returnValue === 'open' && list.value ? list.value : null);
  });
}

async function start() {
  wireDialogs();
  const wasmBinary = await fetchShown(new URL('../virelap.wasm', import.meta.url));
  const module = await createVirelap({ wasmBinary });
  loaded();
  // ?draw=webgl1 or ?draw=2d starts from a lesser drawing, as a browser
  // without WebGL 2 (or any WebGL) would give.
  const viewer = new module.Viewer('#view', new URLSearchParams(location.search).get('draw') ?? 'webgl2');
  const page = { module, viewer, opened: 0 };
  window.virelap = page; // for the tests and benchmarks, and for a look from the console
  // Every input answers with what the page shows: it renders that, and only
  // what changed.
  const shown = { joins: null, changes: null, lines: null, profile: null };
  // While the view rings the place last framed, the core's clock ticks; the
  // core says when the ring goes.
  let markTimer = null;
  const render = (out) => {
    if (out.markShown && markTimer === null) {
      markTimer = setInterval(() => render(viewer.clockTick(performance.now() / 1000)), MARK_TICK_MS);
    } else if (!out.markShown && markTimer !== null) {
      clearInterval(markTimer);
      markTimer = null;
    }
    showStatus(out.status);
    showReadout(out.readout);
    showProgress(out.progress);
    if (document.title !== out.title) document.title = out.title;
    $('follow').setAttribute('aria-pressed', String(out.following));
    $('forget-previous').disabled = !out.hasPreviousVersion;
    $('reload').disabled = !out.canReload;
    // The start card stands over the view until a track is on it.
    $('start-card').hidden = out.canReload;
    if (out.joinsRevision !== shown.joins) {
      shown.joins = out.joinsRevision;
      showTrackCheck(viewer.joins(), (row) => render(viewer.frameJoin(row)));
    }
    if (out.linesRevision !== shown.lines) {
      shown.lines = out.linesRevision;
      showLapLineCheck(viewer.lineFindings(), (row) => render(viewer.frameLineFinding(row)),
        (file, on) => render(viewer.setLineJudged(file, on)));
      profiles.findings(viewer.lineFindingPoints());
    }
    if (out.changesRevision !== shown.changes) {
      shown.changes = out.changesRevision;
      showChanges(viewer.changes(), (row) => render(viewer.frameChange(row)));
    }
    if (out.profileRevision !== shown.profile) {
      shown.profile = out.profileRevision;
      profiles.refill();
    }
    profiles.cursors(out.followAt, out.pinned);
    view.show(out);
  };
  page.render = render;

  const profiles = new Profiles(viewer, $('plot-lateral'), $('plot-height'), $('profiles-legend'), render);
  const view = new ViewEvents(viewer, $('view'), $('scale-label'), render);
  if (viewer.failure()) render(viewer.post(`${viewer.failure()}; the view stays black.`));
  $('drawing').textContent = viewer.drawingNote();

  buildLapLines(viewer.lapLines(), (index) => render(viewer.setFollowLine(index)));
  buildShowPanel(viewer.showGroups(), (key, on) => render(viewer.setShown(key, on)));
  restoreJudgedLines(viewer.lineFindings(), (file, on) => render(viewer.setLineJudged(file, on)));
  $('forget-previous').addEventListener('click', () => render(viewer.forgetPreviousVersion()));

  // What an open did: the log, then the box over it (the core asks for none
  // after a change on disk, which says how it ended in the status line only).
  // Whether the page watches the files on screen, for where they came from.
  const watching = (source) => {
    const kind = source instanceof FolderSource ? 'folder'
      : source instanceof HandleListSource ? 'files'
        : source instanceof SampleSource ? 'sample'
          : source instanceof FileListSource ? ('showDirectoryPicker' in window ? 'chosenFiles' : 'chosenFilesOnly')
            : '';
    const text = viewer.watchText(kind);
    $('watching').textContent = text;
    $('watching').title = text;
  };
  const show = (out, kind) => {
    if (out.opened === null) return;
    if (kind === 'open' && out.opened.completed) watching(opener.current?.source);
    render(out);
    appendLog(out.opened.log);
    if (out.opened.message) showMessage(out.opened.message);
    if (out.opened.completed) page.opened += 1;
  };
  const say = (text) => render(viewer.post(text));
  render(viewer.output());
  // F5 on files the browser gives only as they were chosen: one sentence and
  // one button that chooses their folder again (a picker needs the click).
  const askAgain = (name) => {
    const box = $('folder-ask');
    $('folder-ask-text').textContent =
      `The browser no longer gives the page ${name} as it is on disk: choose its folder again to read it.`;
    $('folder-ask-choose').onclick = (event) => {
      event.preventDefault();
      box.close();
      $('open-folder').click();
    };
    box.onclose = null;
    openDialog(box);
  };
  const opener = new TrackOpener(module, viewer, { show, chooseTrack, say, askAgain, render });
  page.opener = opener;
  page.view = view;
  page.profiles = profiles;

  const open = async (source) => {
    if (source === null) return null;
    // A track file chosen alone: its lap files were not given to the page.
    if (source instanceof FileListSource) {
      const paths = await source.list();
      const alone = paths.length > 0 ? viewer.aloneText(paths.length, paths[0].slice(paths[0].lastIndexOf('/') + 1)) : '';
      if (alone) {
        say(alone);
        showMessage({ text: alone, details: '', beep: true });
        return null;
      }
    }
    try {
      return await opener.open(source);
    } catch (error) {
      say(`Could not read ${source.label}: ${error.message}`);
      return null;
    }
  };
  page.open = open;
  page.openFolderHandle = (handle) => open(new FolderSource(handle));
  page.openSample = async (name) => open(await SampleSource.named(name));
  keepOffline(say);
  openLaunchedFiles({
    openIn: async (folder, path) => {
      try {
        return await opener.open(new FolderSource(folder), path);
      } catch (error) {
        say(`Could not read ${folder.name}: ${error.message}`);
        return null;
      }
    },
    openFile: (file) => open(new HandleListSource([file])),
    say,
  });

  // Open folder…: the folder picker where there is one, else the folder input.
  $('open-folder').addEventListener('click', async () => {
    if (!('showDirectoryPicker' in window)) {
      $('open-folder-input').click();
      return;
    }
    let handle;
    try {
      handle = await window.showDirectoryPicker({ id: 'tracks', mode: 'read' });
    } catch {
      return; // cancelled
    }
    await open(new FolderSource(handle));
  });
  for (const id of ['open-files', 'open-folder-input']) {
    $(id).addEventListener('change', async (event) => {
      const files = event.target.files;
      if (files.length > 0) await open(FileListSource.fromInput(files));
      event.target.value = '';
    });
  }
  $('start-open').addEventListener('click', () => $('open-folder').click());
  for (const button of document.querySelectorAll('#start-card .sample')) {
    button.addEventListener('click', () => page.openSample(button.dataset.sample));
  }
  $('open-sample').addEventListener('change', async (event) => {
    const name = event.target.value;
    event.target.value = '';
    if (name) await page.openSample(name);
  });
  const openFromAddress = async () => {
    const sample = new URLSearchParams(location.hash.slice(1)).get('sample');
    if (sample) await page.openSample(sample);
  };
  window.addEventListener('hashchange', openFromAddress);

  // A drop anywhere on the page.
  let dragDepth = 0;
  document.addEventListener('dragenter', (event) => {
    event.preventDefault();
    dragDepth += 1;
    $('drop-hint').hidden = false;
  });
  document.addEventListener('dragleave', () => {
    dragDepth = Math.max(0, dragDepth - 1);
    if (dragDepth === 0) $('drop-hint').hidden = true;
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    dragDepth = 0;
    $('drop-hint').hidden = true;
    await open(await sourceOfDrop(event.dataTransfer));
  });

  const reload = () => opener.reload('reload');
  $('reload').addEventListener('click', reload);
  const wholeTrack = () => render(viewer.wholeTrack());
  $('whole-track').addEventListener('click', wholeTrack);
  $('back-to-start').addEventListener('click', () => render(viewer.backToStart()));

  // View: the other ways to look, and the settings of the view.
  const viewMenu = $('view-menu');
  const look = (id, command) => {
    $(id).addEventListener('click', () => {
      viewMenu.open = false;
      command();
    });
  };
  look('along-the-lap', () => render(viewer.alongTheLap()));
  look('side-view', () => render(viewer.side()));
  look('go-to', () => openGoTo());
  look('full-screen', () => fullScreen(true));
  $('zoom-to-cursor').addEventListener('change', (event) => viewer.setZoomToCursor(event.target.checked));
  // On at first on the page, where a first open should show the whole track.
  keptSetting('whole-track-after-open', 'virelap.wholeTrackAfterOpen', true,
    (on) => viewer.setWholeTrackAfterOpen(on));
  keptSetting('reverse-wheel', 'virelap.reverseWheel', false, (on) => viewer.setReverseWheel(on));
  for (const choice of document.querySelectorAll('input[name="line-width"]')) {
    choice.addEventListener('change', () => {
      viewer.setLineWidth(Number(choice.value));
      view.requestFrame();
    });
  }
  document.addEventListener('click', (event) => {
    if (viewMenu.open && !viewMenu.contains(event.target)) viewMenu.open = false;
  });

  // Go To: the core frames the place, or says why it cannot in the box.
  const goToBox = $('go-to-box');
  const openGoTo = () => {
    $('go-to-why').textContent = '';
    if (!goToBox.open) openDialog(goToBox);
    $('go-to-number').select();
  };
  $('go-to-kind').addEventListener('change', () => {
    $('go-to-why').textContent = '';
  });
  // Any number as typed: the core reads it and says what is not on the
  // track, or that the text is no number.
  goToBox.querySelector('form').addEventListener('submit', (event) => {
    if (event.submitter?.value !== 'go') return;
    event.preventDefault();
    const out = viewer.goTo($('go-to-kind').value, $('go-to-number').value);
    if (out.goToRefusal) {
      $('go-to-why').textContent = out.goToRefusal;
      $('go-to-number').select();
      return;
    }
    goToBox.close('go');
    render(out);
  });
  page.goTo = openGoTo;

  // Full Screen: the view and the status line alone, in the browser's full
  // screen where it grants one; Escape leaves.
  const fullScreen = (on) => {
    document.body.classList.toggle('full-screen', on);
    if (on) {
      document.documentElement.requestFullscreen?.().catch(() => {});
      $('view').focus();
    } else if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    }
  };
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement) fullScreen(false);
  });

  // Follow: the timer polls the core's clock, which ticks twenty times a
  // second at most.
  let followTimer = null;
  $('follow').addEventListener('click', () => {
    const out = viewer.toggleFollow(performance.now() / 1000);
    clearInterval(followTimer);
    if (out.following) {
      followTimer = setInterval(() => {
        const ticked = viewer.tick(performance.now() / 1000);
        if (ticked.followStepped) render(ticked);
      }, FOLLOW_POLL_MS);
    }
    render(out);
  });

  // Help > Mouse and Keys: the window's table, from the core.
  const helpBox = $('mouse-and-keys-box');
  $('mouse-and-keys-table').tBodies[0].replaceChildren(...viewer.mouseAndKeys().map((cells) => {
    const row = document.createElement('tr');
    for (const text of cells) row.insertCell().textContent = text;
    return row;
  }));
  const mouseAndKeys = () => {
    if (!helpBox.open) openDialog(helpBox);
  };
  page.mouseAndKeys = mouseAndKeys;
  $('help').addEventListener('click', mouseAndKeys);
  $('start-help').addEventListener('click', mouseAndKeys);

  // The panel below the view: one of Profiles, Track Check and Changes, or
  // none. Only the panel shown is not hidden, so that the profiles know when
  // they are seen.
  const panels = ['profiles-pane', 'track-check', 'lap-line-check', 'changes'];
  const showPanel = (shown) => {
    for (const id of panels) $(id).hidden = id !== shown;
    $('bottom-pane').hidden = shown === null;
    for (const tab of document.querySelectorAll('#bottom-pane [role="tab"]')) {
      tab.setAttribute('aria-selected', String(tab.dataset.panel === shown));
    }
    $('profiles').setAttribute('aria-pressed', String(shown === 'profiles-pane'));
    if (shown === 'profiles-pane') {
      profiles.refill();
      const out = viewer.output();
      profiles.cursors(out.followAt, out.pinned);
    }
  };
  page.showPanel = showPanel;
  for (const control of document.querySelectorAll('#bottom-pane [role="tab"], #view-menu [data-panel]')) {
    control.addEventListener('click', () => {
      viewMenu.open = false;
      showPanel(control.dataset.panel);
    });
  }
  $('close-bottom').addEventListener('click', () => showPanel(null));
  $('profiles').addEventListener('click', () => showPanel($('profiles-pane').hidden ? 'profiles-pane' : null));

  // Export View: the frame as drawn, or at twice the pixels from the same
  // camera, read from the canvas right after it is drawn.
  const exportView = async () => {
    const canvas = $('view');
    const scale = $('export-twice').checked ? 2 : 1;
    const [width, height] = [canvas.width, canvas.height];
    if (scale !== 1) {
      canvas.width = width * scale;
      canvas.height = height * scale;
    }
    viewer.drawAt(canvas.width, canvas.height);
    // The frame with the scale bar's label over it, as the view shows it.
    const out = document.createElement('canvas');
    [out.width, out.height] = [canvas.width, canvas.height];
    const context = out.getContext('2d');
    context.drawImage(canvas, 0, 0);
    const label = viewer.output().scaleLabel;
    if (label) {
      const perCss = canvas.width / canvas.getBoundingClientRect().width;
      const style = getComputedStyle($('scale-label'));
      context.font = `${parseFloat(style.fontSize) * perCss}px ${style.fontFamily}`;
      context.fillStyle = label.colour;
      context.textAlign = 'right';
      context.textBaseline = 'bottom';
      context.fillText(label.text, canvas.width - label.right * perCss, canvas.height - label.bottom * perCss);
    }
    const blob = await new Promise((done) => out.toBlob(done, 'image/png'));
    if (scale !== 1) {
      canvas.width = width;
      canvas.height = height;
      view.resize();
    }
    download(blob, `${viewer.exportName()}-view.png`);
    return blob;
  };
  page.exportView = exportView;
  $('export-view').addEventListener('click', exportView);
  $('export-profiles-csv').addEventListener('click', () => {
    download(new Blob([viewer.profileCsv()], { type: 'text/csv' }), `${viewer.exportName()}-profiles.csv`);
  });
  $('export-profiles-png').addEventListener('click', async () => {
    download(await profiles.png(), `${viewer.exportName()}-profiles.png`);
  });

  // The window's keys, from the core's command table, for the commands the
  // page has.
  const keyed = {
    open: { run: () => $('open-folder').click() },
    reload: { run: reload },
    goTo: { run: openGoTo },
    mouseAndKeys: { run: mouseAndKeys },
    // Home is the log's and a text box's own while they have the keyboard.
    wholeTrack: {
      run: wholeTrack,
      when: () => document.activeElement !== $('log') &&
        !(document.activeElement instanceof HTMLInputElement && document.activeElement.type === 'text'),
    },
    // Only in full screen; the view takes Escape too.
    leaveFullScreen: {
      run: () => fullScreen(false), when: () => document.body.classList.contains('full-screen'), shared: true,
    },
  };
  const commands = viewer.commands();
  const commandOfKey = new Map(commands.filter((c) => c.shortcut && c.name in keyed)
    .map((c) => [c.shortcut, keyed[c.name]]));
  // The tooltips of the controls of a command name its key.
  for (const control of document.querySelectorAll('[data-command]')) {
    const key = commands.find((c) => c.name === control.dataset.command)?.shortcut;
    if (key) control.title += ` (${key})`;
  }
  // The page's own key for the table, as a web page's help is found: ?,
  // where no text is being typed.
  const typing = () => document.activeElement instanceof HTMLInputElement &&
    !['checkbox', 'radio'].includes(document.activeElement.type);
  document.addEventListener('keydown', (event) => {
    if (event.key === '?' && !typing() && !event.ctrlKey && !event.metaKey && !event.altKey) {
      event.preventDefault();
      mouseAndKeys();
      return;
    }
    const command = commandOfKey.get(shortcutOf(event));
    if (command === undefined || (command.when && !command.when())) return;
    if (!command.shared) event.preventDefault();
    command.run();
  });

  page.ready = true;
  await openFromAddress();
}

start().catch((error) => {
  showStatus(`The viewer could not start: ${error.message}`);
  console.error(error);
});
