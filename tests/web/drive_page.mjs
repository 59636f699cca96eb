// Drives build/web/index.html in Debian's Chromium, headless, through puppeteer-core, for
// tests/web/check_page.py: runs each scenario through the page (keys typed as keyboard
// events wherever a keyboard gives that key code, through tessarix.key otherwise) and
// leaves SCREENS.BIN, RESULT.TXT and the files as the DOS test driver does; draws one
// screen's canvas pixels; opens an INI through the file picker, marks, downloads; drops
// an INI on the page; drafts catalogues from games folders, through tessarix.scan and the
// folder picker; measures start-up; and records every request the page makes.
//
// usage: node drive_page.mjs JOB.JSON   (the job's fields: see check_page.py)
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const job = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
const KEY_AFTER_SCRIPT = 0x011B;   // as platform/scenario/key_script.h
const ESC_KEYS_PAST_SCRIPT = 32;
const RUNAWAY_EXIT_CODE = 255;
const ALT = 1, CTRL = 2, SHIFT = 8;   // CDP's modifier bits

// Keyboard events to try: the page's own biosKeyForEvent says which code each gives.
function candidateEvents() {
  const events = [];
  const add = (key, code, modifiers = 0) => events.push({ key, code, modifiers });
  for (let ascii = 0x21; ascii < 0x7F; ascii++) {
    const c = String.fromCharCode(ascii);
    add(c, /[A-Za-z]/.test(c) ? "Key" + c.toUpperCase() : /[0-9]/.test(c) ? "Digit" + c : "Unidentified");
  }
  add(" ", "Space");
  for (const name of ["Escape", "Enter", "Tab", "Backspace", "ArrowUp", "ArrowDown", "ArrowLeft",
                      "ArrowRight", "Home", "End", "PageUp", "PageDown", "Insert", "Delete"])
    add(name, name);
  const keypad = { Numpad7: "Home", Numpad8: "ArrowUp", Numpad9: "PageUp", Numpad4: "ArrowLeft",
                   Numpad5: "Clear", Numpad6: "ArrowRight", Numpad1: "End", Numpad2: "ArrowDown",
                   Numpad3: "PageDown", Numpad0: "Insert", NumpadDecimal: "Delete" };
  for (const [code, key] of Object.entries(keypad)) {
    add(key, code);
    add(code === "NumpadDecimal" ? "." : code.slice(-1), code);
  }
  add("+", "NumpadAdd"); add("-", "NumpadSubtract"); add("*", "NumpadMultiply");
  add("/", "NumpadDivide"); add("Enter", "NumpadEnter");
  for (let n = 1; n <= 12; n++)
    for (const modifiers of [0, SHIFT, CTRL, ALT]) add("F" + n, "F" + n, modifiers);
  add("Tab", "Tab", SHIFT);
  add("Enter", "Enter", CTRL);
  for (let letter = 0x61; letter <= 0x7A; letter++) {
    const c = String.fromCharCode(letter);
    add(c, "Key" + c.toUpperCase(), CTRL);
  }
  add("Cancel", "Pause", CTRL);
  add("ä", "Quote"); add("ö", "Semicolon"); add("ü", "BracketLeft"); add("ß", "Minus");
  return events;
}

async function typingTable(page) {
  const table = await page.evaluate((events) => {
    const codes = {};
    for (const event of events) {
      const code = biosKeyForEvent({ key: event.key, code: event.code, altKey: !!(event.modifiers & 1),
                                     ctrlKey: !!(event.modifiers & 2), shiftKey: !!(event.modifiers & 8) });
      if (code !== null && !(code in codes)) codes[code] = event;
    }
    return codes;
  }, candidateEvents());
  return new Map(Object.entries(table).map(([code, event]) => [Number(code), event]));
}

async function state(page) {
  return page.evaluate(() => ({ waits: tessarix.keyWaits(), exit: tessarix.exitCode() }));
}

// One key, typed when a keyboard event gives it (unless `handOnly`); returns when the menu waits again or ended.
async function giveKey(page, client, typing, code, counts, handOnly = false) {
  const before = await state(page);
  const event = handOnly ? undefined : typing.get(code);
  if (!event) {
    counts.handed++;
    await page.evaluate((c) => tessarix.key(c), code);
    return;
  }
  counts.typed++;
  const fields = { key: event.key, code: event.code, modifiers: event.modifiers };
  await client.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...fields });
  await client.send("Input.dispatchKeyEvent", { type: "keyUp", ...fields });
  await page.waitForFunction((waits) => tessarix.exitCode() !== null || tessarix.keyWaits() > waits,
                             { timeout: 10000, polling: 5 }, before.waits);
}

async function cells(page) {
  return Buffer.from(await page.evaluate(() => Array.from(tessarix.cells())));
}

async function runScenario(page, client, typing, scenario, counts) {
  fs.rmSync(scenario.out, { recursive: true, force: true });
  fs.mkdirSync(scenario.out, { recursive: true });
  const refusal = await page.evaluate((files) => {
    try { tessarix.load(files); return null; } catch (error) { return error.message; }
  }, scenario.files);
  if (refusal !== null) {
    fs.writeFileSync(path.join(scenario.out, "DRIVER.ERR"), refusal + "\r\n");
    return;
  }
  await page.focus("#screen");
  const dumps = [];
  let exhausted = false, pastScript = 0, runaway = false;
  let next = 0;
  for (;;) {
    const now = await state(page);
    if (now.exit !== null) break;
    if (next >= scenario.keys.length && pastScript >= ESC_KEYS_PAST_SCRIPT) {
      runaway = true;   // stopped at this wait, before its dump, as DRIVER.COM does
      break;
    }
    dumps.push(await cells(page));
    let code = KEY_AFTER_SCRIPT;
    if (next < scenario.keys.length) code = scenario.keys[next++];
    else { exhausted = true; pastScript++; }
    await giveKey(page, client, typing, code, counts, scenario.handOnly);
  }
  const end = await state(page);
  dumps.push(await cells(page));
  const served = runaway ? end.waits - 1 : end.waits;
  const exit = runaway ? RUNAWAY_EXIT_CODE : end.exit;
  const files = await page.evaluate(() => Object.fromEntries(
    Object.entries(tessarix.files()).map(([name, bytes]) => [name, Array.from(bytes)])));
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(scenario.out, name), Buffer.from(bytes));
  fs.writeFileSync(path.join(scenario.out, "SCREENS.BIN"), Buffer.concat(dumps));
  fs.writeFileSync(path.join(scenario.out, "RESULT.TXT"),
                   `${exit}\r\n${served}\r\n${exhausted ? "EXHAUSTED" : "OK"}\r\n`);
}

// The canvas's pixels (RGB, row by row) and the cells they show, after `keys`.
async function drawCanvas(page, client, typing, canvas) {
  await page.evaluate((files) => tessarix.load(files), canvas.files);
  await page.focus("#screen");
  const counts = { typed: 0, handed: 0 };
  for (const code of canvas.keys) await giveKey(page, client, typing, code, counts);
  const { width, height, rgb } = await page.evaluate(() => {
    const element = document.getElementById("screen");
    const data = element.getContext("2d").getImageData(0, 0, element.width, element.height).data;
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push(data[i], data[i + 1], data[i + 2]);
    return { width: element.width, height: element.height, rgb: out };
  });
  fs.writeFileSync(canvas.out + ".rgb", Buffer.from(rgb));
  fs.writeFileSync(canvas.out + ".cells", await cells(page));
  return { width, height };
}

// Open through the file picker, the keys typed, then the download button.
async function openMarkDownload(browser, page, client, typing, download) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tessarix-download-"));
  const browserClient = await browser.target().createCDPSession();
  await browserClient.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
  await page.evaluate(() => document.activeElement.blur());
  const picker = await page.$("#picker");
  await picker.uploadFile(download.ini);
  await page.waitForFunction(() => document.activeElement === document.getElementById("screen"));
  const counts = { typed: 0, handed: 0 };
  for (const code of download.keys) await giveKey(page, client, typing, code, counts);
  await page.click("#download");
  const file = path.join(folder, "TESSARIX.INI");
  for (let i = 0; i < 200 && !fs.existsSync(file); i++) await new Promise((r) => setTimeout(r, 25));
  fs.copyFileSync(file, download.out);
  fs.rmSync(folder, { recursive: true, force: true });
  return counts;
}

// tessarix.load to the first key wait (the module instantiated, the files copied in, the
// menu started, the canvas drawn), beside a baseline: the INI decoded from base64 and its
// line ends counted in the page's script.
// An INI dropped on the page as a file from the desktop: whether the menu then runs on it.
async function dropFile(page, drop) {
  return page.evaluate(async (text) => {
    const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([bytes], "katalog.ini"));
    document.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    for (let i = 0; i < 200; i++) {
      const ini = tessarix.files()["TESSARIX.INI"];
      if (ini && ini.length === bytes.length && ini.every((byte, at) => byte === bytes[at]))
        return tessarix.exitCode() === null && tessarix.keyWaits() === 1;
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
    return false;
  }, drop.ini);
}

const shownDraft = () => {
  const made = tessarix.draft();
  return made && { draft: made.draft && Array.from(made.draft), report: Array.from(made.report) };
};

function saveDraft(out, made) {
  if (made.draft) fs.writeFileSync(out + ".ini", Buffer.from(made.draft));
  fs.writeFileSync(out + ".txt", Buffer.from(made.report));
}

// A folder of the disk dragged onto the page and dropped: the draft summary's text then.
async function dropFolder(page, folder) {
  const client = await page.createCDPSession();
  await page.evaluate(() => { document.getElementById("draftSummary").textContent = ""; });
  const data = { items: [], files: [folder], dragOperationsMask: 1 };
  for (const type of ["dragEnter", "dragOver", "drop"])
    await client.send("Input.dispatchDragEvent", { type, x: 100, y: 100, data });
  await page.waitForFunction(() => document.getElementById("draftSummary").textContent !== "", { timeout: 10000 });
  return page.evaluate(() => document.getElementById("draftSummary").textContent);
}

// Games folders drafted through tessarix.scan, each case's draft and report written to
// its out path (.ini and .txt); the folder picker's folder, and its draft started in the
// menu; a folder dropped on the page from file:// and on the page served from a web
// server.
async function scanFolders(browser, page, scan) {
  for (const job of scan.cases) {
    saveDraft(job.out, await page.evaluate((paths, options) => {
      const { draft, report } = tessarix.scan(paths, options);
      return { draft: draft && Array.from(draft), report: Array.from(report) };
    }, job.paths, job.options));
  }
  await page.evaluate(() => {
    document.getElementById("dosPath").value = "";
    document.getElementById("scanAll").checked = false;
    window.draftBefore = drafting.made;
  });
  const picker = await page.$("#gamesFolder");
  await picker.uploadFile(scan.folder);
  await page.waitForFunction(() => drafting.made !== window.draftBefore, { timeout: 10000 });
  const picked = await page.evaluate(shownDraft);
  saveDraft(scan.pickedOut, picked);
  await page.click("#draftStart");
  const started = await page.evaluate((draft) => {
    const ini = tessarix.files()["TESSARIX.INI"];
    return !!ini && ini.length === draft.length && ini.every((byte, at) => byte === draft[at]) &&
      tessarix.exitCode() === null && tessarix.keyWaits() === 1;
  }, picked.draft ?? []);
  const fileDrop = await dropFolder(page, scan.drop.folder);
  const served = await browser.newPage();
  try {
    await served.goto(scan.drop.url);
    await dropFolder(served, scan.drop.folder);
    saveDraft(scan.drop.out, await served.evaluate(shownDraft) ?? { draft: null, report: [] });
  } finally {
    await served.close();
  }
  return { started, fileDrop };
}

async function startUp(page, benchmark) {
  return page.evaluate((files, runs) => {
    const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
    const menu = [], baseline = [];
    for (let i = 0; i < runs; i++) {
      let start = performance.now();
      tessarix.load(files);
      menu.push(performance.now() - start);
      if (tessarix.keyWaits() !== 1) throw new Error("the maximal INI did not reach the first key wait");
      start = performance.now();
      const text = atob(files["TESSARIX.INI"]);
      let lines = 0;
      for (let at = 0; at < text.length; at++) if (text.charCodeAt(at) === 10) lines++;
      baseline.push(performance.now() - start);
      if (lines === 0) throw new Error("the maximal INI has no line ends");
    }
    const middle = median(menu);   // sorts the times
    return { median: middle, fastest: menu[0], slowest: menu[menu.length - 1], baseline: median(baseline) };
  }, benchmark.files, benchmark.runs);
}

const flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"];
if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tessarix-chromium-"));
// The flags above are the whole of the headless set-up: puppeteer adds no headless flag of its own.
const browser = await puppeteer.launch({ executablePath: job.chromium, headless: false, args: flags,
                                         userDataDir: profile });
const summary = { requests: [], errors: [], typed: 0, handed: 0 };
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 800 });
  page.on("request", (request) => summary.requests.push(request.url()));
  page.on("pageerror", (error) => summary.errors.push(error.message));
  const client = await page.createCDPSession();
  await page.goto(job.page);
  const typing = await typingTable(page);
  if (job.keyFacts)
    summary.keyFacts = await page.evaluate((facts) => facts.map(([key, code, modifiers]) =>
      biosKeyForEvent({ key, code, altKey: !!(modifiers & 1), ctrlKey: !!(modifiers & 2),
                        shiftKey: !!(modifiers & 8) })), job.keyFacts);
  const counts = { typed: 0, handed: 0 };
  for (const scenario of job.scenarios ?? []) await runScenario(page, client, typing, scenario, counts);
  Object.assign(summary, counts);
  if (job.canvas) summary.canvas = await drawCanvas(page, client, typing, job.canvas);
  if (job.download) summary.download = await openMarkDownload(browser, page, client, typing, job.download);
  if (job.drop) summary.dropped = await dropFile(page, job.drop);
  if (job.scan) summary.scan = await scanFolders(browser, page, job.scan);
  if (job.benchmark) summary.startUp = await startUp(page, job.benchmark);
  if (job.screenshot) {
    await page.setViewport(job.screenshot.viewport);
    await page.evaluate((files) => tessarix.load(files), job.screenshot.files);
    await page.focus("#screen");
    for (const code of job.screenshot.keys) await giveKey(page, client, typing, code, { typed: 0, handed: 0 });
    await page.screenshot({ path: job.screenshot.out });
  }
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
fs.writeFileSync(job.summary, JSON.stringify(summary, null, 1));
