// The start card's loading line: the WebAssembly core is most of what the
// page waits for on a slow line, so it is fetched here, with its bytes
// counted as they arrive, and handed to the module whole.

const $ = (id) => document.getElementById(id);
const megabytes = (bytes) => (bytes / 1e6).toFixed(1);

function shown(received, total) {
  const bar = $('loading-bar');
  const line = $('loading');
  // A compressed answer's length is not the length of what arrives.
  if (total > 0 && received <= total) {
    bar.max = total;
    bar.value = received;
    line.firstChild.textContent = `Loading the viewer: ${megabytes(received)} of ${megabytes(total)} MB `;
  } else {
    bar.removeAttribute('value');
    line.firstChild.textContent = `Loading the viewer: ${megabytes(received)} MB `;
  }
}

// The bytes of url, the loading line following them.
export async function fetchShown(url) {
  const response = await fetch(url, { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const total = Number(response.headers.get('Content-Length')) || 0;
  if (!response.body) return new Uint8Array(await response.arrayBuffer());
  const reader = response.body.getReader();
  const chunks = [];
  let received = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    chunks.push(value);
    received += value.length;
    shown(received, total);
  }
  const bytes = new Uint8Array(received);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

// The card once the core runs: the loading line gives way to the ways in.
export function loaded() {
  $('loading').hidden = true;
  $('start-ready').hidden = false;
}
