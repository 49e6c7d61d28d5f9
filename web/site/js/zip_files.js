// Zips opened as they came. zip.js lists a zip and unpacks its members (with
// the browser's own DecompressionStream); the page fills what it found into
// the core's zip reader before the open, which is synchronous, reads them
// from there. Which members an open reads, and every refusal, are the
// core's: the page unpacks only the members it names.
import { configure, Uint8ArrayReader, Uint8ArrayWriter, ZipReader } from '../zip.min.js';

configure({ useWebWorkers: false });

// How zip.js says a member could not be unpacked, as the core's reader says it.
function memberFault(error) {
  const text = String(error && error.message);
  if (/encrypt|password/i.test(text)) return 'encrypted';
  if (/compression method/i.test(text)) return 'unsupported';
  return 'damaged';
}

// Fills in the zip that path reads from (nothing for a path of no zip), as
// its file lies in the module's file system now.
export async function fillZip(viewer, FS, path) {
  const archive = viewer.zipArchiveOf(path);
  if (archive === '') return;
  let bytes;
  try {
    bytes = FS.readFile(archive);
  } catch (error) {
    viewer.setZipListing(archive, 'notFound', []);
    return;
  }
  const reader = new ZipReader(new Uint8ArrayReader(bytes));
  let entries;
  try {
    entries = await reader.getEntries();
  } catch (error) {
    // The core tells a zip cut short (it starts as one) from something else.
    viewer.setZipListing(archive, 'notZip', []);
    return;
  }
  viewer.setZipListing(archive, '', entries.map((entry) => ({
    name: entry.filename,
    size: entry.uncompressedSize,
    packedSize: entry.compressedSize,
    encrypted: Boolean(entry.encrypted),
  })));
  for (const index of viewer.zipMembers(path)) {
    try {
      const data = await entries[index].getData(new Uint8ArrayWriter(), { checkSignature: true });
      viewer.setZipMember(archive, index, '', data);
    } catch (error) {
      viewer.setZipMember(archive, index, memberFault(error), new Uint8Array(0));
    }
  }
  await reader.close();
}
