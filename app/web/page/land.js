// The land's documents: fetched while the core compiles (the page names them for the browser
// first thing, see index.html), then handed to the core through its own memory, since a string
// argument is copied onto its stack, which a large land overflows.

// Resolves to { documents: [[file, bytes]] } in the manifest's order, or { error } in one line.
export function fetchLand(base) {
  const bytes = file => fetch(base + file).then(r => {
    if (!r.ok) throw new Error(`${file}: the server answered ${r.status}`);
    return r.arrayBuffer();
  }).then(b => [file, new Uint8Array(b)]);
  return fetch(base + "manifest.json").then(r => r.json())
    .then(manifest => Promise.all(manifest.documents.map(bytes)))
    .then(documents => ({ documents }), e => ({ error: `Wrenholt cannot fetch its land: ${e.message}` }));
}

// What a document says, as text.
export const documentText = bytes => new TextDecoder().decode(bytes);

// Reads each document into the core; returns "" when all were read, else the error line.
export function addDocuments(core, documents) {
  for (const [file, bytes] of documents) {
    const at = core._malloc(bytes.length);
    if (!at) return `${file}: ${bytes.length} bytes, more than the memory this browser leaves the page`;
    try {
      core.HEAPU8.set(bytes, at); // after the malloc: growing the memory replaces the view
      const error = core.ccall("wh_add_document", "string", ["string", "number", "number"], [file, at, bytes.length]);
      if (error) return error;
    } finally {
      core._free(at);
    }
  }
  return "";
}
