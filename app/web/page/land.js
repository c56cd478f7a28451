// The land's documents: the first ones, which the start frames show, fetched while the core
// compiles (the page names them for the browser first thing, see index.html); the rest fetched
// once the game runs and read a document per idle moment while the player looks at the start
// page. Each is handed to the core through its own memory, since a string argument is copied
// onto its stack, which a large land overflows. A manifest without "first" has every document
// first.

const fetchDocument = (base, file) => fetch(base + file).then(r => {
  if (!r.ok) throw new Error(`${file}: the server answered ${r.status}`);
  return r.arrayBuffer();
}).then(b => [file, new Uint8Array(b)]);

const cannotFetch = e => `Wrenholt cannot fetch its land: ${e.message}`;

// The manifest: the documents in reading order, how many come first, the stage's size and the
// start page's own pictures (see wrenholt-cli --split-land); null when it cannot be fetched.
export const fetchManifest = base => fetch(base + "manifest.json").then(r => r.ok ? r.json() : null).catch(() => null);

// Resolves to { documents: [[file, bytes]] of the first ones, rest: [file] }, in the manifest's
// order, or { error } in one line.
export function fetchLand(base, manifest) {
  return manifest.then(m => {
    if (!m) throw new Error("manifest.json: not there or no JSON");
    const first = m.first ?? m.documents.length;
    return Promise.all(m.documents.slice(0, first).map(file => fetchDocument(base, file)))
      .then(documents => ({ documents, rest: m.documents.slice(first) }));
  }).catch(e => ({ error: cannotFetch(e) }));
}

// What a document says, as text.
export const documentText = bytes => new TextDecoder().decode(bytes);

// Reads one document into the core; returns "" when it was read, else the error line.
function addDocument(core, [file, bytes]) {
  const at = core._malloc(bytes.length);
  if (!at) return `${file}: ${bytes.length} bytes, more than the memory this browser leaves the page`;
  try {
    core.HEAPU8.set(bytes, at); // after the malloc: growing the memory replaces the view
    return core.ccall("wh_add_document", "string", ["string", "number", "number"], [file, at, bytes.length]);
  } finally {
    core._free(at);
  }
}

// Reads each document into the core; returns "" when all were read, else the error line.
export function addDocuments(core, documents) {
  for (const document of documents) {
    const error = addDocument(core, document);
    if (error) return error;
  }
  return "";
}

// The rest of the land, fetched from `fetch()` on (after the first picture, so that it takes
// nothing from the files that picture needs) and read into the core in the manifest's order:
// `step()` reads the next document that has come (the last step checks the whole land),
// `readAll()` every one that has come. `whenWhole(fn)` calls fn("") once the land is whole, or
// fn(line) once it cannot be.
export function streamRest(core, base, names) {
  const arrived = [], waiting = [];
  let next = 0, finished = false, error = "", arrivals = null;
  const settle = line => { error = line; for (const fn of waiting.splice(0)) fn(line); };
  const fetchAll = () => {
    arrivals ??= names.map((name, i) => fetchDocument(base, name)
      .then(document => { arrived[i] = document; }, e => { if (!error) settle(cannotFetch(e)); }));
  };

  function step() {
    fetchAll();
    if (finished || error) return false;
    if (next < names.length) {
      if (!arrived[next]) return false;
      const line = addDocument(core, arrived[next]);
      arrived[next++] = null;
      if (line) settle(line);
      return !line;
    }
    const line = core.ccall("wh_finish_land", "string", [], []);
    finished = !line;
    settle(line);
    return false;
  }

  return {
    fetch: fetchAll,
    whole: () => finished,
    failed: () => error,
    step,
    readAll() { while (step()) { /* each document that has come, then the whole land's checks */ } return finished; },
    // The next document's arrival, or null when none is awaited.
    arrival: () => (next < names.length && !arrived[next] && !error ? arrivals[next] : null),
    whenWhole(fn) { if (finished || error) fn(error); else waiting.push(fn); },
  };
}
