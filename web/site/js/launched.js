// A track opened from the system: where the page is installed as an app
// with file handlers, a double-click on a .TRK or .DAT hands the page the
// file's handle alone, without its folder. The page asks once for the folder
// that holds it (the picker starts in the file's folder; a picker needs a
// click, so the question is a box with a button), then opens the track
// there, with its lap files, watched like any folder picked.

const $ = (id) => document.getElementById(id);

// The folder the user picks for the file, or null.
function askForFolder(file) {
  const box = $('folder-ask');
  $('folder-ask-text').textContent =
    `${file.name} reads its lap files from its folder: choose the folder that holds it.`;
  box.showModal();
  return new Promise((resolve) => {
    $('folder-ask-choose').onclick = async (event) => {
      event.preventDefault();
      try {
        resolve(await window.showDirectoryPicker({ id: 'tracks', mode: 'read', startIn: file }));
      } catch {
        resolve(null); // cancelled
      }
      box.close();
    };
    box.onclose = () => resolve(null);
  });
}

// openIn(folder, path): opens the track at the path (from the folder's name
// on) in the folder handle; openFile(handle): the file alone, where the
// browser has no folder picker; say(text): the status line.
export function openLaunchedFiles({ openIn, openFile, say }) {
  if (!('launchQueue' in window)) return;
  window.launchQueue.setConsumer(async ({ files }) => {
    const file = files.find((handle) => handle.kind === 'file');
    if (!file) return;
    if (!('showDirectoryPicker' in window)) {
      await openFile(file);
      return;
    }
    const folder = await askForFolder(file);
    if (folder === null) {
      say(`${file.name} not opened: its folder was not chosen`);
      return;
    }
    const inside = await folder.resolve(file);
    if (inside === null) {
      say(`${file.name} not opened: it is not in the folder ${folder.name}; choose the folder that holds it`);
      return;
    }
    await openIn(folder, [folder.name, ...inside].join('/'));
  });
}
