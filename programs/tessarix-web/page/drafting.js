// Drafting a catalogue from a games folder, as tessarix-scan does: the page lists the
// folder the browser gives it (picked, or dropped on the page) down to the tool's depth,
// and the scan module, built from the tool's own draft logic, makes the draft and the
// report. The module's bytes come in as a script (scan.js), as the core's do.
"use strict";

const SCAN_DRAFTED = 0, SCAN_NO_DOS_PATH = 1;
let scanModule = null;   // instantiated on the first draft

function scanner() {
  if (!scanModule) {
    scanModule = new WebAssembly.Instance(new WebAssembly.Module(bytesOfBase64(TESSARIX_SCAN)), {}).exports;
    scanModule._initialize();   // a WASI reactor: its static objects are made here
  }
  return scanModule;
}

// A name or path as bytes in a string, one character per byte: text in UTF-8, or the
// bytes themselves when a name is given as bytes (as a Linux disk may hold names that
// are no text).
function byteString(name) {
  const bytes = typeof name === "string" ? new TextEncoder().encode(name) : Uint8Array.from(name);
  let text = "";
  for (const byte of bytes) text += String.fromCharCode(byte);
  return text;
}

// The listing of a games folder from the paths of what it holds, each starting with the
// games folder's own name ("SPIELE/SIERRA/KQ5/SIERRA.EXE"; a folder ends in "/"): its
// files and subfolders, as the tool lists them, down to `depth` levels of folders below
// the games folder, and the names of the folders one level further.
function listingOf(paths, depth) {
  const root = { files: [], folders: new Map() };
  for (const path of paths) {
    const parts = byteString(path).split("/");
    const file = parts.pop();
    const folders = parts.slice(1);   // below the games folder
    let folder = root;
    for (const name of folders.slice(0, depth + 1)) {
      if (name === "") break;
      if (!folder.folders.has(name)) folder.folders.set(name, { files: [], folders: new Map() });
      folder = folder.folders.get(name);
    }
    if (file !== "" && folders.length <= depth) folder.files.push(file);
  }
  return root;
}

// The listing as the module reads it (programs/tessarix-web/scan/listing_bytes.h).
function listingBytes(root) {
  let text = "";
  const add = (folder) => {
    for (const file of folder.files) text += "F" + file + "\0";
    for (const [name, subfolder] of folder.folders) {
      text += "D" + name + "\0";
      add(subfolder);
      text += "E";
    }
  };
  add(root);
  return Uint8Array.from(text, (c) => c.charCodeAt(0));
}

function moduleBytes(module, at, size) {
  return new Uint8Array(module.memory.buffer).slice(at, at + size);
}

// tessarix-scan's draft of the folder whose `paths` are given, with the tool's options
// `dosPath` (--dos-path, "" for none) and `all` (--all): the draft (null when the
// options are refused), the report lines (bytes, as the tool writes them on standard
// error) and the number of titles.
function draftOf(paths, { dosPath = "", all = false } = {}) {
  const module = scanner();
  const listing = listingBytes(listingOf(paths, module.listingDepth()));
  const place = new TextEncoder().encode(dosPath);
  const at = module.input(listing.length + place.length);
  const memory = new Uint8Array(module.memory.buffer);
  memory.set(listing, at);
  memory.set(place, at + listing.length);
  const result = module.scan(listing.length, place.length, all ? 1 : 0);
  return {
    result,
    draft: result === SCAN_DRAFTED ? moduleBytes(module, module.draft(), module.draftSize()) : null,
    report: moduleBytes(module, module.report(), module.reportSize()),
    sections: module.sections(),
  };
}

// ---- On the page ----

const drafting = {
  paths: null,      // the games folder last given
  folderName: "",
  made: null,       // its draft, as draftOf gives it
};

function draftOptions() {
  return { dosPath: document.getElementById("dosPath").value.trim(),
           all: document.getElementById("scanAll").checked };
}

function countLines(text, start) {
  return text.split("\n").filter((line) => line.startsWith(start)).length;
}

function showDraft() {
  const box = document.getElementById("drafting");
  box.hidden = false;
  const made = draftOf(drafting.paths, draftOptions());
  const report = new TextDecoder("utf-8").decode(made.report);
  drafting.made = made;
  document.getElementById("draftDownload").disabled = made.draft === null;
  document.getElementById("draftStart").disabled = made.draft === null;
  const summary = document.getElementById("draftSummary");
  if (made.result === SCAN_NO_DOS_PATH) {
    summary.textContent = "Das ist kein DOS-Pfad aus 8.3-Namen: Laufwerk, Doppelpunkt und Ordner wie D:\\SPIELE.";
  } else if (made.draft === null) {
    summary.textContent = "Der Ordner ließ sich nicht lesen.";
  } else {
    summary.textContent = `„${drafting.folderName}“: ${made.sections} Titel im Entwurf, ` +
      `${countLines(report, "tessarix-scan: left out ")} Ordner ausgelassen, ` +
      `${countLines(report, "tessarix-scan: to check ")} zu prüfen.`;
  }
  document.getElementById("draftReport").textContent = report || "(nichts zu melden)";
  document.getElementById("draftText").textContent = made.draft ? utf8(made.draft) : "";
  return made;
}

// No draft, and why, in place of one.
function showDraftProblem(text) {
  drafting.paths = null;
  drafting.made = null;
  document.getElementById("drafting").hidden = false;
  document.getElementById("draftDownload").disabled = true;
  document.getElementById("draftStart").disabled = true;
  document.getElementById("draftSummary").textContent = text;
  document.getElementById("draftReport").textContent = "";
  document.getElementById("draftText").textContent = "";
}

function draftFolder(name, paths) {
  drafting.folderName = name;
  drafting.paths = paths;
  const made = showDraft();
  document.getElementById("drafting").scrollIntoView({ block: "nearest" });
  return made;
}

// A folder given by the folder picker: its files, each with its path below the folder's parent.
function draftPicked(files) {
  const paths = Array.from(files, (file) => file.webkitRelativePath);
  if (paths.length === 0) showDraftProblem("Im gewählten Verzeichnis liegen keine Dateien.");
  else draftFolder(paths[0].split("/")[0], paths);
}

// A folder dropped on the page: walked as the tool walks it, empty folders included. A
// page opened from file:// may not read it: Chromium refuses it there.
async function draftDropped(entry) {
  try {
    await walkDropped(entry);
  } catch (error) {
    showDraftProblem(location.protocol === "file:"
      ? "Ein hineingezogenes Verzeichnis darf eine Seite, die als Datei geöffnet ist, nicht lesen: " +
        "bitte „Spieleverzeichnis wählen …“ benutzen."
      : `Das Verzeichnis ließ sich nicht lesen (${error.message}).`);
  }
}

async function walkDropped(entry) {
  const depth = scanner().listingDepth();
  const paths = [];
  const readAll = (reader) => new Promise((resolve, reject) => {
    const entries = [];
    const more = () => reader.readEntries((batch) => {
      if (batch.length === 0) resolve(entries);
      else { entries.push(...batch); more(); }
    }, reject);
    more();
  });
  const walk = async (folder, path, level) => {
    paths.push(path + "/");
    if (level > depth) return;
    for (const child of await readAll(folder.createReader())) {
      if (child.isDirectory) await walk(child, path + "/" + child.name, level + 1);
      else if (child.isFile) paths.push(path + "/" + child.name);
    }
  };
  await walk(entry, entry.name, 0);
  draftFolder(entry.name, paths);
}

document.getElementById("gamesFolder").addEventListener("change", (event) => {
  draftPicked(event.target.files);
  event.target.value = "";
});
document.getElementById("dosPath").addEventListener("change", () => drafting.paths && showDraft());
document.getElementById("scanAll").addEventListener("change", () => drafting.paths && showDraft());
document.getElementById("draftDownload").addEventListener("click",
                                                  () => saveBytes(drafting.made.draft, "TESSARIX.INI"));
document.getElementById("draftStart").addEventListener("click", () => openIni(drafting.made.draft));

// ---- The test hook (README, "The web page") ----

// `listing`: the paths of what the games folder holds, as for the folder picker (strings,
// or arrays of bytes for names that are no text); `options`: { dosPath, all }. Shows the
// draft on the page as a picked folder's and gives { draft, report, sections }: the
// draft and the report lines as bytes (draft null when the options are refused) and the
// number of titles. draft() gives the same for the folder shown last, or null.
window.tessarix.scan = (listing, options = {}) => {
  document.getElementById("dosPath").value = options.dosPath ?? "";
  document.getElementById("scanAll").checked = options.all ?? false;
  const name = typeof listing[0] === "string" ? listing[0].split("/")[0] : "";
  const { draft, report, sections } = draftFolder(name, listing);
  return { draft, report, sections };
};
window.tessarix.draft = () => {
  if (!drafting.made) return null;
  const { draft, report, sections } = drafting.made;
  return { draft, report, sections };
};
