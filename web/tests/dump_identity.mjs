// The WebAssembly virelap-dump against the native one. On the samples every
// output (--json, --check, --check --json, --profile) must be the same byte
// for byte, with the same exit status; so must every refusal and failed read
// and write, FIFOs and names that are no UTF-8 among them, and every zip of
// the native tests' table of bad zips. On the largest tracks and on further
// generated ones every number must agree within 2 float32 ulps or 1e-6
// absolute, and every other byte must be the same; the share of numbers that
// came out byte-identical is printed. One line PASS or FAIL per check.
//
//   node web/tests/dump_identity.mjs NATIVE_DUMP WASM_DUMP MAKE_SAMPLE WORK_FOLDER
import { execFileSync, spawnSync } from 'node:child_process';
import {
  chmodSync, copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { root } from './paths.mjs';

const [native, wasm, makeSample, work] = process.argv.slice(2);
if (!work) {
  console.error('usage: dump_identity.mjs NATIVE_DUMP WASM_DUMP MAKE_SAMPLE WORK_FOLDER');
  process.exit(2);
}
rmSync(work, { recursive: true, force: true });
mkdirSync(work, { recursive: true });

let failures = 0;
const pass = (name) => console.log(`PASS ${name}`);
const fail = (name, why) => {
  failures += 1;
  console.log(`FAIL ${name}: ${why}`);
};

// One run: stdout, stderr and the exit status, and the file an option wrote.
function run(tool, args, fileOption) {
  const out = fileOption ? join(work, `out-${Math.random().toString(36).slice(2)}`) : null;
  const full = fileOption ? [fileOption, out, ...args] : args;
  const result = spawnSync(tool, full, { maxBuffer: 1 << 30 });
  const written = out ? readFileSync(out, { flag: 'a+' }) : Buffer.alloc(0);
  if (out) rmSync(out, { force: true });
  return { stdout: result.stdout, stderr: result.stderr, status: result.status, written };
}

const outputs = [
  { name: '--json', args: ['--json'] },
  { name: '--check', args: ['--check'] },
  { name: '--check --json', args: ['--check', '--json'] },
  { name: '--check-lines', args: ['--check-lines'] },
  { name: '--check-lines --json', args: ['--check-lines', '--json'] },
  { name: '--profile', args: [], file: '--profile' },
];

function compare(path, output) {
  const a = run(native, [...output.args, path], output.file);
  const b = run(wasm, [...output.args, path], output.file);
  return { a, b, text: (r) => Buffer.concat([r.stdout, r.written]).toString() };
}

// The samples: the same bytes.
for (const sample of ['harbour/HARBOUR.TRK', 'ridgeway/RIDGEWAY.DAT']) {
  const path = join(root, 'samples', sample);
  for (const output of outputs) {
    const name = `dump identical: ${sample} ${output.name}`;
    const { a, b } = compare(path, output);
    if (a.status !== b.status) fail(name, `exit status ${b.status}, natively ${a.status}`);
    else if (!a.stdout.equals(b.stdout)) fail(name, 'stdout differs');
    else if (!a.stderr.equals(b.stderr)) fail(name, 'stderr differs');
    else if (!a.written.equals(b.written)) fail(name, 'the file written differs');
    else pass(name);
  }
}

// Refusals, failed reads and usage errors: the same messages and exit
// statuses, the I/O errors by their Linux numbers.
{
  const missing = join(work, 'nowhere', 'NONE.TRK');
  // A folder where the track should be: I/O error 21 (EISDIR).
  const folder = join(work, 'FOLDER.TRK');
  mkdirSync(folder);
  // An archive whose member lies at 2^31: I/O error 22 (EINVAL).
  const far = join(work, 'far');
  mkdirSync(far);
  for (const name of readdirSync(join(root, 'samples', 'ridgeway'))) {
    copyFileSync(join(root, 'samples', 'ridgeway', name), join(far, name));
  }
  const dat = readFileSync(join(far, 'RIDGEWAY.DAT'));
  dat.writeUInt32LE(2 ** 31, dat.indexOf('RIDGEWAY.TRK') + 13);
  writeFileSync(join(far, 'RIDGEWAY.DAT'), dat);
  const cases = [
    { name: 'a missing track', args: [missing] },
    { name: 'a missing track, --json', args: ['--json', missing] },
    { name: 'a folder in place of a track (I/O error 21)', args: [folder], says: 'I/O error 21' },
    { name: 'an archive member at 2^31 (I/O error 22)', args: ['--json', join(far, 'RIDGEWAY.DAT')], says: 'I/O error 22' },
    { name: 'a usage error', args: ['--no-such-option'] },
  ];
  for (const c of cases) {
    const a = run(native, c.args);
    const b = run(wasm, c.args);
    const same = a.status === b.status && a.stdout.equals(b.stdout) && a.stderr.equals(b.stderr);
    const says = !c.says || Buffer.concat([b.stdout, b.stderr]).includes(c.says);
    if (same && says) pass(`dump identical: ${c.name}`);
    else if (same) fail(`dump identical: ${c.name}`, `neither says ${c.says}`);
    else fail(`dump identical: ${c.name}`, `exit ${b.status} vs ${a.status}: ${b.stderr} vs ${a.stderr}`);
  }
}

// What the file system gives that no name or track of the samples shows:
// FIFOs (never waited on), names that are no UTF-8, names longer than the
// system allows, the I/O errors by their texts, and stderr that is a file,
// a pipe or the place stdout goes. Each case is a command of sh, "$0" the
// tool, run in a folder of its own; the same stdout, stderr and exit status,
// at once.
{
  const folder = join(work, 'special');
  mkdirSync(folder);
  const harbour = join(root, 'samples', 'harbour');
  // Harbour's files in a folder, its name a string or bytes.
  const track = (to) => {
    mkdirSync(to, { recursive: true });
    for (const name of readdirSync(harbour)) {
      copyFileSync(join(harbour, name), Buffer.concat([Buffer.from(to), Buffer.from(`/${name}`)]));
    }
  };
  const fifo = (path) => execFileSync('mkfifo', [path]);
  track(join(folder, 'h'));
  fifo(join(folder, 'FIFO.TRK'));
  track(join(folder, 'pit'));
  rmSync(join(folder, 'pit', 'Pit.LP'));
  fifo(join(folder, 'pit', 'Pit.LP'));
  fifo(join(folder, 'lines.obj'));
  // Latin-1 names: "vérifié" and "dépôt" as their one-byte letters.
  const latin1 = (name) => Buffer.concat([Buffer.from(folder), Buffer.from(name, 'latin1')]);
  track(latin1('/v\xe9rifi\xe9'));
  track(latin1('/lib/d\xe9p\xf4t'));
  track(join(folder, 'lib', 'fifo'));
  rmSync(join(folder, 'lib', 'fifo', 'Race.LP'));
  fifo(join(folder, 'lib', 'fifo', 'Race.LP'));
  writeFileSync(join(folder, 'SHORT.TRK'), 'KART');
  writeFileSync(join(folder, 'plain'), 'x');
  symlinkSync('LOOP.TRK', join(folder, 'LOOP.TRK'));
  copyFileSync(join(harbour, 'HARBOUR.TRK'), join(folder, 'SECRET.TRK'));
  chmodSync(join(folder, 'SECRET.TRK'), 0);
  track(join(folder, 'locked', 'shut'));
  track(join(folder, 'locked', 'unsearched'));
  const ridgeway = join(root, 'samples', 'ridgeway');
  mkdirSync(join(folder, 'locked', 'secret'));
  for (const name of readdirSync(ridgeway)) copyFileSync(join(ridgeway, name), join(folder, 'locked', 'secret', name));
  chmodSync(join(folder, 'locked', 'shut'), 0);
  chmodSync(join(folder, 'locked', 'unsearched'), 0o744);
  chmodSync(join(folder, 'locked', 'secret', 'RIDGEWAY.DAT'), 0o600);
  // Root reads every file: the cases of what the user may not read run as nobody.
  const unprivileged = process.getuid() === 0 ? { uid: 65534, gid: 65534 } : {};
  const long = 'L'.repeat(300);
  const cases = [
    { name: 'a FIFO as the track', command: '"$0" --check FIFO.TRK', says: 'Read beyond end of file' },
    { name: 'a FIFO as Pit.LP', command: '"$0" --json pit/HARBOUR.TRK' },
    { name: 'a FIFO as the --obj target', command: '"$0" --obj lines.obj h/HARBOUR.TRK', says: 'cannot write' },
    { name: 'a track in a folder whose name is no UTF-8', command: `"$0" --json "$(printf 'v\\351rifi\\351')/HARBOUR.TRK"` },
    { name: 'a missing track in a folder whose name is no UTF-8', command: `"$0" --check "$(printf 'd\\351p\\364t')/NONE.TRK"`, says: 'File not found' },
    { name: '--check --recursive over a folder whose name is no UTF-8, and a FIFO lap file', command: '"$0" --check --recursive lib', says: '2 tracks' },
    { name: '--check --recursive --json over the same', command: '"$0" --check --recursive --json lib' },
    { name: 'the progress line with stderr a file', command: '"$0" --check --recursive lib 2>err.txt; s=$?; cat err.txt >&2; exit $s' },
    { name: 'stdout and stderr to one place', command: '"$0" --check --recursive lib >both.txt 2>&1; s=$?; cat both.txt; exit $s' },
    { name: 'a name longer than the system allows', command: `"$0" --check ${long}.TRK`, says: 'Invalid filename' },
    { name: 'a folder name longer than the system allows', command: `"$0" --check ${long}/HARBOUR.TRK`, says: 'Invalid filename' },
    { name: 'a path through a file', command: '"$0" --check plain/HARBOUR.TRK', says: 'File not found' },
    { name: 'a link in a loop', command: '"$0" --check LOOP.TRK', says: 'I/O error 40' },
    { name: 'a track shorter than its header', command: '"$0" --check SHORT.TRK', says: 'Read beyond end of file' },
    { name: 'a track the user may not read', command: '"$0" --check SECRET.TRK', says: 'File access denied', as: unprivileged },
    {
      name: '--check --recursive over folders and an archive the user may not read',
      command: '"$0" --check --recursive locked',
      says: 'locked/unsearched: error: unsearched',
      as: unprivileged,
    },
  ];
  for (const c of cases) {
    const name = `dump identical: ${c.name}`;
    const results = [native, wasm].map((tool) => resolve(tool)).map((tool) =>
      spawnSync('/bin/sh', ['-c', c.command, tool], { cwd: folder, timeout: 20000, maxBuffer: 1 << 30, ...(c.as ?? {}) }));
    const [a, b] = results;
    const stuck = results.find((r) => r.signal !== null);
    const same = a.status === b.status && a.stdout.equals(b.stdout) && a.stderr.equals(b.stderr);
    const says = !c.says || Buffer.concat([b.stdout, b.stderr]).includes(c.says);
    if (stuck) fail(name, `${stuck === a ? 'the native tool' : 'the WebAssembly tool'} did not end (${stuck.signal})`);
    else if (same && says) pass(name);
    else if (same) fail(name, `neither says ${c.says}`);
    else fail(name, `exit ${b.status} vs ${a.status}: ${b.stdout}${b.stderr} vs ${a.stdout}${a.stderr}`);
  }
  // So that the work folder can be removed by any user.
  for (const shut of ['shut', 'unsearched']) chmodSync(join(folder, 'locked', shut), 0o755);
}

// Larger tracks: the same text around the numbers, each number within two
// float32 ulps or 1e-6.
const NUMBER = /-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g;
const f32 = new DataView(new ArrayBuffer(4));
function ulpsApart(x, y) {
  const bits = (v) => {
    f32.setFloat32(0, v);
    const i = f32.getInt32(0);
    return i < 0 ? -2147483648 - i : i; // ordered: negative floats below positive
  };
  return Math.abs(bits(x) - bits(y));
}
function agree(textA, textB) {
  const numbersA = textA.match(NUMBER) ?? [];
  const numbersB = textB.match(NUMBER) ?? [];
  if (textA.replace(NUMBER, '#') !== textB.replace(NUMBER, '#') || numbersA.length !== numbersB.length) {
    return { ok: false, why: 'the text around the numbers differs', numbers: 0, same: 0 };
  }
  let same = 0;
  let worst = null;
  for (let i = 0; i < numbersA.length; ++i) {
    if (numbersA[i] === numbersB[i]) {
      same += 1;
      continue;
    }
    const x = Number(numbersA[i]);
    const y = Number(numbersB[i]);
    if (Math.abs(x - y) <= 1e-6 || ulpsApart(x, y) <= 2) continue;
    worst ??= `${numbersB[i]} where natively ${numbersA[i]}`;
  }
  return { ok: worst === null, why: worst, numbers: numbersA.length, same };
}

// Zips: good ones (written by Info-ZIP's zip and by libzip), each bad zip of
// the native tests' table (written by virelap-write-bad-zips, built beside
// the native tool), and --check --recursive over a folder of them; the same
// stdout, stderr and exit status, where the generated circuit's numbers are
// printed in full each within two float32 ulps or 1e-6.
{
  const folder = join(work, 'zips');
  mkdirSync(folder);
  const table = execFileSync(join(dirname(native), 'virelap-write-bad-zips'), [join(folder, 'bad')])
    .toString().trim().split('\n').map((line) => JSON.parse(line));
  mkdirSync(join(folder, 'good', 'Harbour', 'deep'), { recursive: true });
  for (const sample of ['harbour', 'ridgeway']) {
    for (const name of readdirSync(join(root, 'samples', sample))) {
      copyFileSync(join(root, 'samples', sample, name), join(folder, 'good', 'Harbour', sample === 'harbour' ? '' : 'deep', name));
    }
  }
  execFileSync('zip', ['-q', '-r', '-X', '../both.zip', 'Harbour'], { cwd: join(folder, 'good') });
  execFileSync('zip', ['-q', '-r', '-X', '-j', '../one.zip', 'Harbour/deep'], { cwd: join(folder, 'good') });
  execFileSync('zip', ['-q', '-r', '-X', '-0', '../stored.zip', 'Harbour'], { cwd: join(folder, 'good') });
  rmSync(join(folder, 'good'), { recursive: true });
  const cases = [
    { name: 'a zip of one track, alone', command: '"$0" --json one.zip' },
    { name: 'a track named in a zip of two', command: '"$0" --check both.zip:Harbour/HARBOUR.TRK' },
    { name: 'a track at depth in a zip of two', command: '"$0" --check --json both.zip:Harbour/deep/RIDGEWAY.DAT' },
    { name: 'a track in a zip of stored members', command: '"$0" --check-lines stored.zip:Harbour/deep/RIDGEWAY.DAT' },
    { name: 'a zip of two tracks, alone', command: '"$0" --check both.zip', says: 'holds 2 tracks' },
    ...table.map((bad) => ({
      name: `a bad zip: ${bad.what}`,
      command: `"$0" --check bad/${bad.folder}/tracks.zip${bad.chosen}`,
    })),
    { name: '--check --recursive over a folder with zips', command: '"$0" --check --recursive .', says: 'tracks.zip:h/TRACK.TRK' },
    { name: '--check --recursive --json over a folder with zips', command: '"$0" --check --recursive --json .', numbers: true },
  ];
  for (const c of cases) {
    const name = `dump identical: ${c.name}`;
    const [a, b] = [native, wasm].map((tool) =>
      spawnSync('/bin/sh', ['-c', c.command, resolve(tool)], { cwd: folder, timeout: 60000, maxBuffer: 1 << 30 }));
    const sameOut = c.numbers ? agree(a.stdout.toString(), b.stdout.toString()).ok : a.stdout.equals(b.stdout);
    const same = a.status === b.status && sameOut && a.stderr.equals(b.stderr);
    const says = !c.says || Buffer.concat([b.stdout, b.stderr]).includes(c.says);
    if (same && says) pass(name);
    else if (same) fail(name, `neither says ${c.says}`);
    else fail(name, `exit ${b.status} vs ${a.status}: ${b.stdout}${b.stderr} vs ${a.stdout}${a.stderr}`.slice(0, 2000));
  }
}

const tracks = [];
const largest = join(root, 'build', 'largest');
for (const [shape, file] of [['250x16', 'L250X16.TRK'], ['1000x4', 'L1000X4.TRK']]) {
  tracks.push({ name: `largest ${shape}`, path: join(largest, shape, file), shape });
}
// Further generated tracks of other shapes.
for (const shape of ['40x2', '160x9', '500x8']) {
  const folder = join(work, shape);
  execFileSync(makeSample, ['--largest', shape, folder]);
  tracks.push({ name: `generated ${shape}`, path: join(folder, `L${shape.toUpperCase()}.TRK`), shape });
}

let numbers = 0;
let same = 0;
for (const track of tracks) {
  for (const output of outputs) {
    const name = `dump agrees: ${track.name} ${output.name}`;
    const { a, b, text } = compare(track.path, output);
    if (a.status !== b.status) {
      fail(name, `exit status ${b.status}, natively ${a.status}`);
      continue;
    }
    const result = agree(text(a), text(b));
    numbers += result.numbers;
    same += result.same;
    if (result.ok && a.stderr.equals(b.stderr)) pass(name);
    else fail(name, result.why ?? 'stderr differs');
  }
}
console.log(`Of ${numbers} numbers on the larger tracks, ${same} (${((100 * same) / numbers).toFixed(4)} %) ` +
  'were byte-identical; the others within 2 float32 ulps or 1e-6.');
rmSync(work, { recursive: true, force: true });
process.exit(failures > 0 ? 1 : 0);
