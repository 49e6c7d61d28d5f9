// Where the files of a track come from: a folder the browser gives a handle
// to (it can be read again and watched), files picked or dropped (read
// again as the browser allows), or a built-in sample. Each source lists its
// files by their paths inside what was chosen, lists one folder of them with
// each file's size and last-modified time (what tells the core that a file
// was written), and hands out their bytes; it knows nothing of tracks.

const name = (path) => path.slice(path.lastIndexOf('/') + 1);
const folderOf = (path) => (path.includes('/') ? path.slice(0, path.lastIndexOf('/')) : '');
const entryOf = (file) => ({ name: file.name, size: file.size, modified: file.lastModified });
// The entries of a folder among files known by their paths.
const entriesAmong = async (paths, folder, fileOf) => {
  const inFolder = paths.filter((path) => folderOf(path) === folder);
  return Promise.all(inFolder.map(async (path) => ({ ...entryOf(await fileOf(path)), name: name(path) })));
};

// A folder handle from showDirectoryPicker or a drop: its own files and
// those of its subfolders, read fresh every time. Their paths start with the
// folder's name, as a folder input gives them ("harbour/HARBOUR.TRK").
export class FolderSource {
  constructor(handle) {
    this.handle = handle;
    this.watchable = true;
    this.label = handle.name;
  }

  async list() {
    const paths = [];
    const walk = async (folder, prefix, depth) => {
      for await (const [entryName, entry] of folder.entries()) {
        if (entry.kind === 'file') paths.push(prefix + entryName);
        // A track's folder lies at most a few levels below the chosen one.
        else if (depth < 3) await walk(entry, prefix + entryName + '/', depth + 1);
      }
    };
    await walk(this.handle, this.handle.name + '/', 0);
    return paths;
  }

  async file(path) {
    const parts = path.split('/').slice(1);
    let folder = this.handle;
    for (const part of parts.slice(0, -1)) folder = await folder.getDirectoryHandle(part);
    return (await folder.getFileHandle(parts[parts.length - 1])).getFile();
  }

  async read(path) {
    return new Uint8Array(await (await this.file(path)).arrayBuffer());
  }

  // The files of one folder (its path as list() gives them); throws when
  // the folder is not there.
  async entries(folder) {
    let handle = this.handle;
    for (const part of folder.split('/').slice(1)) handle = await handle.getDirectoryHandle(part);
    const files = [];
    for await (const entry of handle.values()) {
      if (entry.kind === 'file') files.push(entryOf(await entry.getFile()));
    }
    return files;
  }
}

// Files from a file input (with their folder paths from a folder input), or
// dropped: the browser lets them be read again, but some browsers only as
// they were when chosen.
export class FileListSource {
  constructor(files, label) {
    this.files = new Map();
    for (const entry of files) this.files.set(entry.path, entry.file);
    this.watchable = false;
    this.label = label;
  }

  static fromInput(fileList) {
    const files = [...fileList].map((file) => ({ path: file.webkitRelativePath || file.name, file }));
    return new FileListSource(files, files.length === 1 ? files[0].path : 'the chosen files');
  }

  async list() {
    return [...this.files.keys()];
  }

  async read(path) {
    return new Uint8Array(await this.files.get(path).arrayBuffer());
  }

  async entries(folder) {
    return entriesAmong([...this.files.keys()], folder, (path) => this.files.get(path));
  }
}

// File handles (a drop of files in a browser that gives handles): read fresh
// and watched like a folder's, over the files dropped.
export class HandleListSource {
  constructor(handles) {
    this.handles = new Map(handles.map((handle) => [handle.name, handle]));
    this.watchable = true;
    this.label = handles.length === 1 ? handles[0].name : 'the dropped files';
  }

  async list() {
    return [...this.handles.keys()];
  }

  async read(path) {
    return new Uint8Array(await (await this.handles.get(path).getFile()).arrayBuffer());
  }

  // The dropped files that are still there.
  async entries() {
    const files = [];
    for (const handle of this.handles.values()) {
      try {
        files.push(entryOf(await handle.getFile()));
      } catch (error) {
        if (error.name !== 'NotFoundError') throw error;
      }
    }
    return files;
  }
}

// A sample circuit of the site: its files are stored compressed beside the
// page (samples/index.json lists them).
export class SampleSource {
  constructor(sample, files) {
    this.sample = sample;
    this.names = files;
    this.watchable = false;
    this.label = sample;
  }

  static async named(sample) {
    SampleSource.index ??= fetch('samples/index.json').then((response) => response.json());
    const index = await SampleSource.index;
    if (!Object.hasOwn(index, sample)) return null;
    return new SampleSource(sample, index[sample]);
  }

  async list() {
    return [...this.names];
  }

  async read(path) {
    const response = await fetch(`samples/${this.sample}/${name(path)}.gz`);
    if (!response.ok) throw new Error(`${path}: ${response.status} ${response.statusText}`);
    const bytes = response.body.pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(bytes).arrayBuffer());
  }

  // A sample never changes: its files' sizes and times are not needed to tell.
  async entries(folder) {
    return this.names.filter((path) => folderOf(path) === folder)
      .map((path) => ({ name: name(path), size: 0, modified: 0 }));
  }
}

// What a drop holds: a folder or files, as handles where the browser gives
// them (so the page can watch them), else as files. The drop's items are
// only there while its event runs: everything is taken from them at once.
export async function sourceOfDrop(transfer) {
  const items = [...transfer.items].filter((item) => item.kind === 'file');
  const asHandles = items.map((item) => item.getAsFileSystemHandle?.() ?? null);
  const entries = items.map((item) => item.webkitGetAsEntry?.()).filter(Boolean);
  const dropped = [...transfer.files];
  const handles = (await Promise.all(asHandles)).filter(Boolean);
  const folder = handles.find((handle) => handle.kind === 'directory');
  if (folder) return new FolderSource(folder);
  if (handles.length > 0) return new HandleListSource(handles);
  const files = [];
  const walk = async (entry, prefix, depth) => {
    if (entry.isFile) {
      files.push({ path: prefix + entry.name, file: await new Promise((ok, fail) => entry.file(ok, fail)) });
    } else if (entry.isDirectory && depth < 4) {
      const reader = entry.createReader();
      for (;;) {
        const batch = await new Promise((ok, fail) => reader.readEntries(ok, fail));
        if (batch.length === 0) break;
        for (const child of batch) await walk(child, prefix + entry.name + '/', depth + 1);
      }
    }
  };
  if (entries.length > 0) {
    for (const entry of entries) await walk(entry, '', 0);
  } else {
    for (const file of dropped) files.push({ path: file.name, file });
  }
  return files.length > 0 ? new FileListSource(files, 'the dropped files') : null;
}
