// The page around the menu: runs the core module on files held in memory, draws its
// text screen, turns keyboard events into BIOS key codes, and shows what DOS would be
// left with. Nothing leaves the page: the module, the font and the example come in as
// scripts (core.js, font.js), because a page opened from file:// may fetch nothing.
"use strict";

// ---- The module: one run of the menu ----

const SCREEN_BYTES = 4000;
const ASYNCIFY_REWINDING = 2;
const coreModule = new WebAssembly.Module(bytesOfBase64(TESSARIX_CORE));
const programEnd = { toString: () => "the program ended" };   // thrown by programEnded

function bytesOfBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The module is built with binaryen's asyncify: at a key wait the page unwinds its
// frames into the suspend area and returns; the next key rewinds them and the key
// wait returns that key. The core itself knows nothing of this.
class MenuRun {
  // `files`: name -> Uint8Array. Throws when a name is no 8.3 name or FAULTS.TXT is
  // malformed (with the reason the DOS test driver gives).
  constructor(files) {
    this.keyWaits = 0;
    this.exitCode = null;
    this.pendingKey = 0;
    const page = {
      waitForKey: () => this.waitForKey(),
      programEnded: (code) => { this.exitCode = code; throw programEnd; },
    };
    this.core = new WebAssembly.Instance(coreModule, { page }).exports;
    for (const [name, bytes] of Object.entries(files)) {
      this.putName(name);
      const at = this.core.addFile(bytes.length);
      if (at === 0) throw new Error(`${name}: not an 8.3 file name, or too many files`);
      this.memory().set(bytes, at);
    }
    const problem = this.core.readFaults();
    if (problem !== 0) throw new Error(this.text(problem));
    this.resume(false);
  }

  memory() { return new Uint8Array(this.core.memory.buffer); }

  // Puts `name` into the module's name buffer and gives its length; a name too long for
  // the buffer goes in as the empty name, which names no file and no key.
  putName(name) {
    let bytes = new TextEncoder().encode(name);
    if (bytes.length >= 64) bytes = new Uint8Array();
    this.memory().set([...bytes, 0], this.core.nameBuffer());
    return bytes.length;
  }

  text(at) {
    const memory = this.memory();
    let end = at;
    while (memory[end] !== 0) end++;
    return new TextDecoder().decode(memory.subarray(at, end));
  }

  waitForKey() {
    if (this.core.asyncify_get_state() === ASYNCIFY_REWINDING) {
      this.core.asyncify_stop_rewind();
      return this.pendingKey;
    }
    this.keyWaits++;
    this.suspended = this.core.suspendArea();   // emptied for this wait's frames
    this.core.asyncify_start_unwind(this.suspended);
    return 0;
  }

  resume(rewinding) {
    if (rewinding) this.core.asyncify_start_rewind(this.suspended);
    try {
      this.core.run();
    } catch (thrown) {
      if (thrown !== programEnd) throw thrown;
      return;
    }
    this.core.asyncify_stop_unwind();
  }

  // Hands the key to the waiting menu; returns at its next key wait or its end.
  key(code) {
    if (this.exitCode !== null) return;
    this.pendingKey = code & 0xFFFF;
    this.resume(true);
  }

  cells() { return this.memory().slice(this.core.cells(), this.core.cells() + SCREEN_BYTES); }

  files() {
    const files = {};
    for (let slot = 0; slot < this.core.fileSlots(); slot++) {
      const name = this.core.fileName(slot);
      if (name === 0) continue;
      const at = this.core.fileData(slot);
      files[this.text(name)] = this.memory().slice(at, at + this.core.fileSize(slot));
    }
    return files;
  }

  keyForName(name) {
    const code = this.core.keyForName(this.putName(name)) >>> 0;
    return code === 0xFFFFFFFF ? null : code;
  }
}

// ---- Keyboard: KeyboardEvent to the 16-bit code INT 16h AH=10h gives ----

// Keys by KeyboardEvent.code, named as in KEYS.TXT; the module's key-name table gives
// their codes. The separate cursor block's keys give character code E0h on DOS.
const NAMED_KEYS = {
  Escape: "Esc", Enter: "Enter", Tab: "Tab", Backspace: "Backspace", Space: "Space",
  ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right",
  Home: "Home", End: "End", PageUp: "PgUp", PageDown: "PgDn", Insert: "Ins", Delete: "Del",
};
const CURSOR_BLOCK = new Set(["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End",
                              "PageUp", "PageDown", "Insert", "Delete"]);
// The keypad: its scan code, and the key it is with NumLock off.
const KEYPAD = {
  Numpad7: [0x47, "Home"], Numpad8: [0x48, "Up"], Numpad9: [0x49, "PgUp"],
  Numpad4: [0x4B, "Left"], Numpad5: [0x4C, null], Numpad6: [0x4D, "Right"],
  Numpad1: [0x4F, "End"], Numpad2: [0x50, "Down"], Numpad3: [0x51, "PgDn"],
  Numpad0: [0x52, "Ins"], NumpadDecimal: [0x53, "Del"],
};
const KEYPAD_OPERATORS = { NumpadAdd: 0x4E2B, NumpadSubtract: 0x4A2D, NumpadMultiply: 0x372A,
                           NumpadDivide: 0xE02F, NumpadEnter: 0xE00D };
// F1..F10 and F11, F12 with Shift, Ctrl or Alt have scan codes of their own.
const FUNCTION_KEY_SCANS = { shift: [0x54, 0x87], ctrl: [0x5E, 0x89], alt: [0x68, 0x8B] };
const CP437_BYTES = new Map([...TESSARIX_CP437].map((character, byte) => [character, byte]));
const CTRL_BREAK = 0x0000;

// The key code for `event` (code, key, shiftKey, ctrlKey, altKey), or null for a key
// DOS would not see (a modifier alone, or one the page leaves to the browser). The page's
// test asks it which keyboard event types which code.
function biosKeyForEvent(event, namedKey = (name) => page.run.keyForName(name)) {
  const { code, key } = event;
  const functionKey = /^F([1-9]|1[0-2])$/.exec(code);
  if (functionKey) {
    const n = Number(functionKey[1]);
    const held = event.altKey ? "alt" : event.ctrlKey ? "ctrl" : event.shiftKey ? "shift" : null;
    if (!held) return namedKey(code);
    const [first, eleventh] = FUNCTION_KEY_SCANS[held];
    return (n <= 10 ? first + n - 1 : eleventh + n - 11) << 8;
  }
  if (event.altKey) return null;   // Alt combinations belong to the browser here
  if (code === "Pause" || code === "Cancel") return event.ctrlKey ? CTRL_BREAK : null;
  if (code in KEYPAD_OPERATORS) return KEYPAD_OPERATORS[code];
  if (code in KEYPAD) {
    const [scan, navigation] = KEYPAD[code];
    if (key.length === 1) return scan << 8 | key.charCodeAt(0);   // NumLock on
    return navigation ? namedKey(navigation) : scan << 8;
  }
  if (code in NAMED_KEYS) {
    if (code === "Tab" && event.shiftKey) return namedKey("ShiftTab");
    if (code === "Enter" && event.ctrlKey) return namedKey("Ctrl-J");
    const named = namedKey(NAMED_KEYS[code]);
    return CURSOR_BLOCK.has(code) ? (named & 0xFF00) | 0xE0 : named;
  }
  if (event.ctrlKey && /^Key[A-Z]$/.test(code)) return namedKey("Ctrl-" + code[3]);
  if (key.length !== 1 || event.ctrlKey) return null;
  const ascii = key.charCodeAt(0);
  if (ascii > 0x20 && ascii < 0x7F) return namedKey(key);
  const byte = CP437_BYTES.get(key);
  return byte >= 0x80 ? byte : null;   // typed beyond ASCII: the character, no scan code
}

// ---- Drawing: 80x25 cells of 9x16 pixels in the 16-colour text palette ----

const PALETTE = [
  0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
  0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
];
const FONT = bytesOfBase64(TESSARIX_FONT);   // per glyph 16 rows of 2 bytes: 8 pixels, then the ninth
const COLUMNS = 80, ROWS = 25, CELL_WIDTH = 9, CELL_HEIGHT = 16;

function drawCells(canvas, cells) {
  const context = canvas.getContext("2d");
  const image = context.createImageData(COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT);
  const pixels = new Uint32Array(image.data.buffer);
  // ImageData is RGBA in memory, so a little-endian word is ABGR.
  const colours = PALETTE.map((rgb) => 0xFF000000 | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16);
  const stride = COLUMNS * CELL_WIDTH;
  for (let cell = 0; cell < COLUMNS * ROWS; cell++) {
    const glyph = cells[2 * cell] * CELL_HEIGHT * 2, attribute = cells[2 * cell + 1];
    const foreground = colours[attribute & 0x0F], background = colours[attribute >> 4];
    let at = Math.floor(cell / COLUMNS) * CELL_HEIGHT * stride + (cell % COLUMNS) * CELL_WIDTH;
    for (let y = 0; y < CELL_HEIGHT; y++, at += stride) {
      const row = FONT[glyph + 2 * y] << 1 | FONT[glyph + 2 * y + 1] >> 7;
      for (let x = 0; x < CELL_WIDTH; x++)
        pixels[at + x] = row & (0x100 >> x) ? foreground : background;
    }
  }
  context.putImageData(image, 0, 0);
}

// The largest whole number of device pixels per pixel that fits the screen's box.
function fitCanvas(canvas) {
  const box = canvas.parentElement.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const scale = Math.max(1, Math.floor(Math.min(box.width * ratio / canvas.width,
                                                (window.innerHeight - box.top - 10) * ratio / canvas.height)));
  canvas.style.width = `${canvas.width * scale / ratio}px`;
  canvas.style.height = `${canvas.height * scale / ratio}px`;
}

// ---- The page ----

const page = {
  canvas: document.getElementById("screen"),
  folder: {},      // the files the menu starts on, as MENU.BAT's folder holds them
  run: null,
};

function utf8(bytes) { return new TextDecoder("utf-8").decode(bytes); }

function element(tag, text, className) {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (className) made.className = className;
  return made;
}

// The INI indicator's colour, read from the "I" of "[INI]" where the menu drew it on the
// frame's top border (row 2, columns 69 to 73).
const INDICATOR_CELL = 2 * 80 + 70;
const INDICATOR_TEXTS = {
  green: "Grün: die INI wurde fehlerfrei gelesen.",
  yellow: "Gelb: die INI ist fehlerfrei, aber zwei Titel (oder Gruppen) heißen gleich.",
  red: "Rot: TESSARIX.LOG listet Probleme der INI auf (links daneben die Zeilen).",
};
const INDICATOR_COLOURS = { 0xA: "green", 0xE: "yellow", 0xC: "red" };

function showIndicator(cells) {
  const colour = cells && INDICATOR_COLOURS[cells[2 * INDICATOR_CELL + 1] & 0x0F];
  document.getElementById("indicator").textContent = colour
    ? INDICATOR_TEXTS[colour]
    : "Grün: INI fehlerfrei; gelb: zwei Titel heißen gleich; rot: TESSARIX.LOG listet Probleme.";
}

function showLog(files) {
  const list = document.getElementById("log");
  const iniLine = document.getElementById("iniLine");
  list.replaceChildren();
  const log = files["TESSARIX.LOG"];
  iniLine.hidden = !log;
  if (!log) {
    list.append(element("li", "keine – die INI hat keine Probleme", "note"));
    return;
  }
  const iniLines = utf8(files["TESSARIX.INI"] || new Uint8Array()).split(/\r\n|\n|\r/);
  utf8(log).split("\r\n").forEach((text, index) => {
    if (text === "" && index > 0) return;
    const item = element("li");
    item.append(element("span", String(index + 1), "number"), text);
    const label = /Zeile (\d+):/.exec(text);
    if (label) {
      item.title = "Zeile der INI zeigen";
      item.addEventListener("click", () => {
        for (const other of list.children) other.classList.remove("chosen");
        item.classList.add("chosen");
        const number = Number(label[1]);
        iniLine.replaceChildren(element("div", `TESSARIX.INI, Zeile ${number}:`),
                                element("pre", iniLines[number - 1] ?? "(nicht mehr in der Datei)"));
      });
    }
    list.append(item);
  });
}

const EXIT_TEXTS = {
  0: "Enter: ein Titel wurde gewählt. MENU.BAT führt nun _RUN.BAT aus und startet danach das Menü neu:",
  1: "F10 (oder das Menü konnte nicht starten): MENU.BAT endet, zurück an der Eingabeaufforderung.",
  2: "Esc: MENU.BAT endet.",
};

// `cells`: the screen just drawn. The files are read only once the run has ended.
function showState(cells) {
  const run = page.run;
  const state = document.getElementById("state");
  if (!run) {
    state.textContent = "Noch keine INI geladen.";
    return;
  }
  if (run.exitCode === null) {
    showIndicator(cells);  // once ended, the screen is cleared
    state.textContent = "Das Menü wartet auf eine Taste (zuerst den Bildschirm anklicken).";
    return;
  }
  state.replaceChildren(element("div", `Beendet mit Exit-Code ${run.exitCode}.`),
                        element("div", EXIT_TEXTS[run.exitCode] ?? ""));
  const script = run.exitCode === 0 && run.files()["_RUN.BAT"];
  if (script) state.append(element("pre", utf8(script)));
}

function refresh() {
  if (!page.run) return;
  const cells = page.run.cells();
  drawCells(page.canvas, cells);
  showState(cells);
}

// Starts the menu afresh in a folder holding exactly `files`.
function startMenu(files) {
  page.folder = files;
  page.run = null;
  page.run = new MenuRun(files);
  showIndicator(null);
  refresh();
  // The log is complete once the menu has started; later keys never change it.
  document.getElementById("iniLine").textContent =
    "Eine Zeile des Protokolls anklicken: die INI-Zeile erscheint hier.";
  showLog(page.run.files());
}

// As MENU.BAT does after a title: the menu again, on the files the last run left.
function restartMenu() {
  startMenu(page.run ? page.run.files() : page.folder);
  page.canvas.focus();
}

function openIni(bytes) {
  startMenu({ "TESSARIX.INI": bytes });
  page.canvas.focus();
}

function openFile(file) {
  file.arrayBuffer().then((buffer) => openIni(new Uint8Array(buffer)));
}

// Offers `bytes` as a download called `name`.
function saveBytes(bytes, name) {
  const link = element("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

function downloadIni() {
  const ini = page.run && page.run.files()["TESSARIX.INI"];
  if (ini) saveBytes(ini, "TESSARIX.INI");
}

page.canvas.addEventListener("keydown", (event) => {
  if (!page.run) return;
  const code = biosKeyForEvent(event);
  if (code === null) return;
  event.preventDefault();
  page.run.key(code);
  refresh();
});
document.getElementById("picker").addEventListener("change", (event) => {
  if (event.target.files.length) openFile(event.target.files[0]);
  event.target.value = "";
});
document.getElementById("example").addEventListener("click", () => openIni(bytesOfBase64(TESSARIX_EXAMPLE)));
document.getElementById("download").addEventListener("click", downloadIni);
document.getElementById("restart").addEventListener("click", restartMenu);
document.addEventListener("dragover", (event) => {
  event.preventDefault();
  document.body.classList.add("dragging");
});
document.addEventListener("dragleave", () => document.body.classList.remove("dragging"));
document.addEventListener("drop", (event) => {
  event.preventDefault();
  document.body.classList.remove("dragging");
  // A folder dropped is a games folder to draft a catalogue from (drafting.js).
  const entry = event.dataTransfer.items.length ? event.dataTransfer.items[0].webkitGetAsEntry() : null;
  if (entry && entry.isDirectory) draftDropped(entry);
  else if (event.dataTransfer.files.length) openFile(event.dataTransfer.files[0]);
});
window.addEventListener("resize", () => fitCanvas(page.canvas));

// ---- The test hook (README, "The web page") ----

window.tessarix = {
  load(files) {
    const decoded = {};
    for (const [name, text] of Object.entries(files)) decoded[name] = bytesOfBase64(text);
    startMenu(decoded);
  },
  key(code) {
    page.run.key(code);
    refresh();
  },
  keyWaits: () => page.run.keyWaits,
  cells: () => page.run.cells(),
  exitCode: () => page.run.exitCode,
  files: () => page.run.files(),
};

fitCanvas(page.canvas);
openIni(bytesOfBase64(TESSARIX_EXAMPLE));
