// The WebAssembly virelap-dump's files, as the native tool meets them: added
// after Emscripten's own JS (3.1.6, Debian's), whose NODERAWFS layer reads
// the real file system through Node.js, and runs before main.
//
// - A name is bytes, not text. Node decodes the command line and the names
//   it lists as UTF-8, replacing what is no UTF-8, so a track in a folder
//   named in Latin-1 would be "File not found". Here every byte that is not
//   part of UTF-8 stands as a lone surrogate, U+DC80 to U+DCFF (which no
//   UTF-8 decodes to), from the command line (/proc/self/cmdline) and the
//   folder listings into the program's memory and back into the name handed
//   to Node, as a Buffer.
// - A FIFO or a device is opened without blocking, as the native readers and
//   writer open it, and read from where it stands, not at a position.
// - A name longer than the system allows fails as the system fails it
//   ("Invalid filename"), instead of being cut to 255 bytes.
// - The standard streams are terminals only where they are, and they have
//   the identity of what they lead to, so that the progress line shows only
//   on a terminal and stdout and stderr to one place are told apart.
(() => {
  const nodeFs = require('fs');
  const first = 0xdc00; // + the byte, for a byte that is no UTF-8

  // The bytes of a name in the program's memory, or of Node's Buffer, as a
  // string: UTF-8 decoded, any other byte as its surrogate.
  function bytesToName(bytes) {
    let name = '';
    for (let i = 0; i < bytes.length;) {
      const b = bytes[i];
      let length = 0;
      let point = 0;
      if (b < 0x80) {
        length = 1;
        point = b;
      } else if (b >= 0xc2 && b <= 0xdf) {
        length = 2;
        point = b & 0x1f;
      } else if (b >= 0xe0 && b <= 0xef) {
        length = 3;
        point = b & 0x0f;
      } else if (b >= 0xf0 && b <= 0xf4) {
        length = 4;
        point = b & 0x07;
      }
      let valid = length > 0 && i + length <= bytes.length;
      for (let k = 1; valid && k < length; ++k) {
        const next = bytes[i + k];
        valid = (next & 0xc0) === 0x80;
        point = (point << 6) | (next & 0x3f);
      }
      // Neither an overlong form, nor a surrogate, nor beyond U+10FFFF.
      const least = [0, 0, 0x80, 0x800, 0x10000][length];
      valid = valid && point >= least && point <= 0x10ffff && !(point >= 0xd800 && point <= 0xdfff);
      if (!valid) {
        name += String.fromCharCode(first + b);
        i += 1;
      } else {
        name += String.fromCodePoint(point);
        i += length;
      }
    }
    return name;
  }

  // The bytes a name stands for: UTF-8, each surrogate of a byte that byte.
  function nameToBytes(name) {
    const bytes = [];
    for (const c of name) {
      const point = c.codePointAt(0);
      if (point >= first + 0x80 && point <= first + 0xff) bytes.push(point - first);
      else bytes.push(...Buffer.from(c, 'utf8'));
    }
    return bytes;
  }

  const hasByte = (name) => /[\udc80-\udcff]/.test(name);
  const forNode = (path) => (typeof path === 'string' && hasByte(path) ? Buffer.from(nameToBytes(path)) : path);

  // Into and out of the program's memory.
  UTF8ArrayToString = (heap, index, most) => {
    const end = most === undefined ? heap.length : Math.min(heap.length, index + most);
    let stop = index;
    while (stop < end && heap[stop]) ++stop;
    return bytesToName(heap.subarray ? heap.subarray(index, stop) : heap.slice(index, stop));
  };
  lengthBytesUTF8 = (name) => nameToBytes(name).length;
  stringToUTF8Array = (name, heap, at, most) => {
    if (!(most > 0)) return 0;
    const bytes = nameToBytes(name).slice(0, most - 1);
    for (let i = 0; i < bytes.length; ++i) heap[at + i] = bytes[i];
    heap[at + bytes.length] = 0;
    return bytes.length;
  };

  // The command line as it was given.
  try {
    const given = nodeFs.readFileSync('/proc/self/cmdline');
    const words = [];
    for (let start = 0; start < given.length;) {
      let end = given.indexOf(0, start);
      if (end < 0) end = given.length;
      words.push(bytesToName(given.subarray(start, end)));
      start = end + 1;
    }
    const count = process.argv.length - 2;
    if (words.length >= count) arguments_ = words.slice(words.length - count);
  } catch (e) {
    // No /proc: Node's own reading of it.
  }

  // Node's file system with names as bytes.
  const onePath = ['accessSync', 'chmodSync', 'chownSync', 'existsSync', 'lstatSync', 'mkdirSync',
    'openSync', 'realpathSync', 'rmdirSync', 'statSync', 'truncateSync', 'unlinkSync', 'utimesSync'];
  const twoPaths = ['linkSync', 'renameSync', 'symlinkSync'];
  const files = Object.create(nodeFs);
  for (const call of onePath) files[call] = (path, ...rest) => nodeFs[call](forNode(path), ...rest);
  for (const call of twoPaths) files[call] = (a, b, ...rest) => nodeFs[call](forNode(a), forNode(b), ...rest);
  files.readdirSync = (path) => nodeFs.readdirSync(forNode(path), { encoding: 'buffer' }).map(bytesToName);
  files.readlinkSync = (path) => bytesToName(nodeFs.readlinkSync(forNode(path), { encoding: 'buffer' }));
  fs = files;

  // Open as NODERAWFS opens, without cutting a name to 255 bytes, and
  // without blocking where the program asked for that.
  const nonBlocking = 0x800; // musl's O_NONBLOCK
  FS.open = _wrapNodeError(function (path, flags, mode, suggestFD) {
    if (typeof flags == 'string') flags = VFS.modeStringToFlags(flags);
    const nodeFlags = NODEFS.flagsForNode(flags) | (flags & nonBlocking ? nodeFs.constants.O_NONBLOCK : 0);
    const nfd = fs.openSync(path, nodeFlags, mode);
    const st = fs.fstatSync(nfd);
    if (flags & 0x10000 /* O_DIRECTORY */ && !st.isDirectory()) {
      fs.closeSync(nfd);
      throw new FS.ErrnoError(ERRNO_CODES.ENOTDIR);
    }
    const fd = suggestFD != null ? suggestFD : FS.nextfd(nfd);
    const node = { id: st.ino, mode: st.mode, node_ops: NODERAWFS, path: path };
    // A FIFO or a device is read and written where it stands.
    const seekable = st.isFile() || st.isBlockDevice();
    const stream = { fd: fd, nfd: nfd, position: 0, path: path, flags: flags, node: node, seekable: seekable };
    FS.streams[fd] = stream;
    return stream;
  });

  const makeStandardStreams = FS.createStandardStreams;
  FS.createStandardStreams = function () {
    makeStandardStreams();
    const tty = require('tty');
    for (let fd = 0; fd < 3; ++fd) {
      FS.streams[fd].tty = tty.isatty(fd);
      FS.streams[fd].path = '/proc/self/fd/' + fd;
    }
  };
})();
