// Every way of opening a track on the page. The page lists the track's
// folder in the source, with each file's size and last-modified time; the
// core chooses from that listing the seven files the open reads (its own
// lap-file lookup), the page lays only those into the module's in-memory
// file system under a folder of its own, with their paths as chosen, and one
// call into the core opens or reloads the track there and answers all the
// page shows. A zip is one such file; its members go to the core's zip
// reader (zip_files.js). Where the source can tell changes, the page lists the folder
// again every 250 ms and hands the listing and the time to the core's reload
// policy, which says when to reload (after 300 ms of quiet, and 1 s and 3 s
// after a reload that found a file still being written) and when the folder
// is gone.

import { fillZip } from './zip_files.js';

const POLL_MS = 250; // at least every 500 ms

const folderOf = (path) => (path.includes('/') ? path.slice(0, path.lastIndexOf('/')) : '');
const nameOf = (path) => path.slice(path.lastIndexOf('/') + 1);
const within = (folder, name) => (folder === '' ? name : `${folder}/${name}`);
// A path that would climb out of the chosen folder (no browser gives one) is
// left out of what the page lays down and reads.
const inside = (path) => path.split('/').every((part) => part !== '' && part !== '.' && part !== '..');

export class TrackOpener {
  // show(out, kind): shows what the core answered an open or a reload
  // ('open', 'reload' or 'change');
  // chooseTrack(paths) resolves to the chosen path or null; say(text): the
  // status line alone; askAgain(name): offers to choose the folder of a
  // track whose files the browser no longer gives; render(out): any other
  // answer of the core.
  constructor(module, viewer, { show, chooseTrack, say, askAgain, render }) {
    this.FS = module.FS;
    this.viewer = viewer;
    this.show = show;
    this.chooseTrack = chooseTrack;
    this.say = say;
    this.askAgain = askAgain;
    this.render = render;
    this.count = 0;
    this.current = null; // { source, root, path }
    this.running = false;
    this.pollTimer = null;
    this.wakeTimer = null;
    this.FS.mkdir('/picked');
  }

  // Opens a track of the source: the one track file among its files, or
  // the one the user chooses. Resolves to the core's answer, or null.
  async open(source, chosenPath = null) {
    if (this.running) return null;
    this.running = true;
    try {
      const paths = (await source.list()).filter(inside);
      let path = chosenPath;
      if (path === null) {
        const tracks = paths.filter((p) => this.viewer.isTrack(nameOf(p)) || this.viewer.isZip(nameOf(p)));
        // Nothing named as a track: any file may be one, as under "All Files".
        const offered = tracks.length > 0 ? tracks : paths;
        if (offered.length === 0) {
          this.say(`${source.label}: no files to open`);
          return null;
        }
        path = offered.length === 1 ? offered[0] : await this.chooseTrack(offered.sort());
      }
      if (path === null) return null;
      const root = `/picked/${++this.count}`;
      const entries = await source.entries(folderOf(this.onDisk(path)));
      await this.lay(source, root, path, entries);
      let track = null;
      let out = null;
      try {
        track = await this.trackOfZip(path);
        if (track !== null) out = this.viewer.open(track, entries, performance.now());
      } finally {
        if (out?.opened?.completed) {
          if (this.current) this.remove(this.current.root);
          this.current = { source, root, path: track };
          this.watch();
        } else {
          // The track on screen stays the one the core reloads.
          this.FS.chdir(this.current ? this.current.root : '/');
          this.remove(root);
        }
      }
      if (out !== null) this.shown(out, 'open');
      return out;
    } finally {
      this.FS.chdir(this.current ? this.current.root : '/');
      this.running = false;
    }
  }

  // A zip of several tracks asks which to open; its members go to the core.
  // Resolves to the path to open, or null when the user cancels.
  async trackOfZip(path) {
    await fillZip(this.viewer, this.FS, path);
    const choice = this.viewer.trackChoice(path);
    if (choice.tracks.length === 0) {
      if (choice.path !== path) await fillZip(this.viewer, this.FS, choice.path);
      return choice.path;
    }
    const chosen = await this.chooseTrack(choice.tracks);
    if (chosen !== null) await fillZip(this.viewer, this.FS, chosen);
    return chosen;
  }

  // File > Reload (F5): the chosen files read again; after a change on disk
  // ('change') the same, with no box.
  async reload(kind = 'reload') {
    if (!this.current || this.running) return null;
    this.running = true;
    const { source, root, path } = this.current;
    try {
      let entries = null;
      try {
        entries = await source.entries(folderOf(this.onDisk(path)));
      } catch {
        // The folder is gone: the policy hears of it, and F5 finds no files.
      }
      if (entries === null && kind === 'change') {
        this.answer(this.viewer.look(null, performance.now()));
        return null;
      }
      await this.lay(source, root, path, entries ?? []);
      await fillZip(this.viewer, this.FS, path);
      const out = this.viewer.reload(kind === 'change', entries ?? [], performance.now());
      this.shown(out, kind);
      return out;
    } catch (error) {
      this.say(`${nameOf(path)} not reloaded: ${error.message} (the browser may give only the files as they were chosen; open them again)`);
      if (kind === 'reload') this.askAgain(nameOf(path));
      return null;
    } finally {
      this.running = false;
    }
  }

  // The file of the source a track is read from: the zip of a track in one.
  onDisk(path) {
    return this.viewer.zipArchiveOf(path) || path;
  }

  // Lays under root the files the core chooses from the folder's listing,
  // and makes root the working folder, where the core opens the track.
  async lay(source, root, path, entries) {
    const folder = folderOf(this.onDisk(path));
    const names = new Set(entries.map((entry) => entry.name));
    const inputs = this.viewer.inputFiles(path, [...names]).filter((name) => names.has(name));
    const contents = await Promise.all(inputs.map((name) => source.read(within(folder, name))));
    this.FS.chdir('/');
    if (this.FS.analyzePath(root).exists) this.remove(root);
    let at = root;
    this.FS.mkdir(at);
    for (const part of folder === '' ? [] : folder.split('/')) this.FS.mkdir((at += `/${part}`));
    inputs.forEach((name, i) => this.FS.writeFile(`${at}/${name}`, contents[i]));
    this.FS.chdir(root);
  }

  shown(out, kind) {
    this.show(out, kind);
    this.follow(out.reload);
  }

  remove(root) {
    const FS = this.FS;
    const clear = (folder) => {
      for (const entry of FS.readdir(folder)) {
        if (entry === '.' || entry === '..') continue;
        const full = folder + '/' + entry;
        if (FS.isDir(FS.stat(full).mode)) clear(full);
        else FS.unlink(full);
      }
      FS.rmdir(folder);
    };
    clear(root);
  }

  // What the reload policy advised: reload now, or be told the time again.
  follow(advice) {
    clearTimeout(this.wakeTimer);
    if (advice.wakeAt !== null) {
      const watched = this.current;
      this.wakeTimer = setTimeout(() => {
        if (this.current === watched) this.answer(this.viewer.reloadTick(performance.now()));
      }, Math.max(0, advice.wakeAt - performance.now()));
    }
    if (advice.now) this.reloadAfterChange();
  }

  answer(out) {
    this.render(out);
    this.follow(out.reload);
  }

  async reloadAfterChange() {
    // Another open runs: the policy advises again after the quiet time.
    if (this.running) {
      this.answer(this.viewer.reloadPostponed(performance.now()));
      return;
    }
    await this.reload('change');
  }

  // Lists the track's folder of a source that can tell changes, every 250 ms,
  // for the reload policy; a folder that cannot be listed is gone.
  watch() {
    clearTimeout(this.pollTimer);
    const watched = this.current;
    if (!watched.source.watchable) return;
    const poll = async () => {
      if (this.current !== watched) return;
      let entries = null;
      try {
        entries = await watched.source.entries(folderOf(this.onDisk(watched.path)));
      } catch {
        // gone
      }
      if (this.current === watched && !this.running) this.answer(this.viewer.look(entries, performance.now()));
      if (this.current === watched) this.pollTimer = setTimeout(poll, POLL_MS);
    };
    this.pollTimer = setTimeout(poll, POLL_MS);
  }
}
