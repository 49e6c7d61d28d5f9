// Every way of opening a track on the page: the chosen files go into the
// module's in-memory file system under a folder of their own, with their
// paths as chosen, and the core opens the chosen track's path there. The
// core's own lap-file lookup then runs on that folder: the page writes an
// empty entry for every file chosen, asks the core which seven files the
// open reads, and fills in only those bytes. A zip is one such file; its
// members go to the core's zip reader (zip_files.js). Reload reads the same
// files again; where the source can tell changes, the page watches them.

import { fillZip } from './zip_files.js';

const POLL_MS = 250; // at least every 500 ms
const QUIET_MS = 300;

const folderOf = (path) => (path.includes('/') ? path.slice(0, path.lastIndexOf('/')) : '');
const nameOf = (path) => path.slice(path.lastIndexOf('/') + 1);
// The core's paths start with "./" for a track chosen at the top.
const plain = (path) => path.replace(/^(\.\/)+/, '');
// A path that would climb out of the chosen folder (no browser gives one) is
// left out of what the page lays down and reads.
const inside = (path) => path.split('/').every((part) => part !== '' && part !== '.' && part !== '..');

export class TrackOpener {
  // show(result, kind): shows an open's result ("open", "reload", "change");
  // chooseTrack(paths) resolves to the chosen path or null; say(text): the
  // status line alone.
  constructor(module, viewer, { show, chooseTrack, say }) {
    this.FS = module.FS;
    this.viewer = viewer;
    this.show = show;
    this.chooseTrack = chooseTrack;
    this.say = say;
    this.count = 0;
    this.current = null; // { source, root, path, stamps }
    this.running = false;
    this.watchTimer = null;
    this.FS.mkdir('/picked');
  }

  // Opens a track of the source: the one track file among its files, or
  // the one the user chooses. Resolves to the open's result, or null.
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
      return await this.run(source, paths, path);
    } finally {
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

  async run(source, paths, path) {
    const root = `/picked/${++this.count}`;
    this.lay(root, paths);
    this.FS.chdir(root);
    const back = () => {
      // The track on screen stays the one the session reloads.
      this.FS.chdir(this.current ? this.current.root : '/');
      this.remove(root);
    };
    try {
      await this.fill(source, path, paths);
      path = await this.trackOfZip(path);
    } catch (error) {
      back();
      throw error;
    }
    if (path === null) {
      back();
      return null;
    }
    const result = this.viewer.open(path);
    if (result.opened.completed) {
      if (this.current) this.remove(this.current.root);
      this.current = { source, root, path, stamps: null };
      this.watch();
    } else {
      back();
    }
    this.show(result, 'open');
    return result;
  }

  // File > Reload (F5): the chosen files read again; after a change on disk
  // the same, with no box.
  async reload(kind = 'reload') {
    if (!this.current || this.running) return null;
    this.running = true;
    try {
      const { source, root, path } = this.current;
      let paths;
      try {
        paths = (await source.list()).filter(inside);
      } catch (error) {
        this.say(`${nameOf(path)}: the folder is gone; the view keeps the track as it was`);
        return null;
      }
      // Its folder is laid again from what the source holds now.
      this.FS.chdir('/');
      this.remove(root);
      this.lay(root, paths);
      this.FS.chdir(root);
      try {
        await this.fill(source, path, paths);
        await fillZip(this.viewer, this.FS, path);
      } catch (error) {
        this.say(`${nameOf(path)} not reloaded: ${error.message} (the browser may give only the files as they were chosen; open them again)`);
        return null;
      }
      const result = this.viewer.reload(kind === 'change');
      this.show(result, kind);
      return result;
    } finally {
      this.running = false;
    }
  }

  // An empty entry for every chosen file, in its folders.
  lay(root, paths) {
    this.FS.mkdir(root);
    const made = new Set();
    for (const path of paths) {
      const parts = path.split('/');
      let folder = root;
      for (const part of parts.slice(0, -1)) {
        folder += '/' + part;
        if (!made.has(folder)) {
          made.add(folder);
          this.FS.mkdir(folder);
        }
      }
      this.FS.writeFile(root + '/' + path, new Uint8Array(0));
    }
  }

  // The bytes of the files the open reads, as the core's lookup names them,
  // of the source's paths as just listed.
  async fill(source, path, paths) {
    const chosen = new Set(paths);
    const inputs = [...new Set(this.viewer.inputFiles(path).map(plain))].filter((p) => chosen.has(p));
    const contents = await Promise.all(inputs.map((p) => source.read(p)));
    inputs.forEach((p, i) => this.FS.writeFile(p, contents[i]));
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

  // The stamps of the seven files the lookup would read now, in one text.
  async stamps() {
    const { source, path } = this.current;
    const listed = new Set((await source.list()).filter(inside));
    // The lookup runs on the folder as it is now: a new Race.LP beside the
    // RACE.LP in use is the one read from then on.
    const root = this.current.root;
    for (const p of listed) {
      if (!this.FS.analyzePath(root + '/' + p).exists) {
        const folder = folderOf(p);
        if (folder === '' || this.FS.analyzePath(root + '/' + folder).exists) {
          this.FS.writeFile(root + '/' + p, new Uint8Array(0));
        }
      }
    }
    const inputs = [...new Set(this.viewer.inputFiles(path).map(plain))];
    const stamps = await Promise.all(inputs.map(async (p) => `${p}=${listed.has(p) ? await source.stamp(p) : null}`));
    return stamps.join('|');
  }

  // Polls the files of a source that can tell changes; reloads once they
  // have been quiet for 300 ms. A failed reload says so in the status line.
  watch() {
    clearTimeout(this.watchTimer);
    const watched = this.current;
    if (!watched.source.watchable) return;
    let changedAt = null;
    let gone = false;
    const poll = async () => {
      if (this.current !== watched) return;
      try {
        const stamps = await this.stamps();
        gone = false;
        if (watched.stamps === null) watched.stamps = stamps;
        else if (stamps !== watched.stamps) {
          watched.stamps = stamps;
          changedAt = performance.now();
        }
        if (changedAt !== null && performance.now() - changedAt >= QUIET_MS && !this.running) {
          changedAt = null;
          await this.reload('change');
          watched.stamps = await this.stamps();
        }
      } catch (error) {
        if (!gone) this.say(`${nameOf(watched.path)}: the folder is gone; the view keeps the track as it was`);
        gone = true;
        watched.stamps = '';
      }
      if (this.current === watched) this.watchTimer = setTimeout(poll, POLL_MS);
    };
    this.watchTimer = setTimeout(poll, 0);
  }
}
