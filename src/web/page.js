// The page's side of the web back-end (web_platform.cc): dialogs as HTML
// controls laid out from dialog units, message boxes, the browser's timers,
// Web Audio, the library fetched from the site, settings in the browser's
// storage. Text reaches the page as text, never as markup.
'use strict';

(function () {
  const kListing = 'library.txt';
  const kMaxListingBytes = 16 * 1024 * 1024;
  // Logical pixels (the templates' pixels at base units 6 x 13) per unit.
  const kUnitX = 6 / 4;
  const kUnitY = 13 / 8;
  // A dialog's frame in logical pixels: border, and caption under the top border.
  const kBorder = 8;
  const kCaption = 23;
  // The entry field over a name list and each of its rows.
  const kEntryHeight = 21;
  const kRowHeight = 15;
  const kLogoWidth = 380;
  const kLogoHeight = 161;
  const kFonts = '"DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial Narrow", Arial, sans-serif';

  // ---- the library: the listing is fetched at once, while the program loads

  async function fetchBytes(address, limit) {
    try {
      const response = await fetch(address);
      if (response.status === 404 || response.status === 410) return null;
      if (!response.ok) return false;
      const bytes = new Uint8Array(await response.arrayBuffer());
      return limit !== undefined && bytes.length > limit ? false : bytes;
    } catch (error) {
      return false;
    }
  }

  const listing = fetchBytes(kListing, kMaxListingBytes);
  const keptFiles = new Map();

  // ---- settings in the browser's storage, a value per file

  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;
    }
  }

  function storedValue(key) {
    const store = storage();
    const text = store ? store.getItem(key) : null;
    if (text === null) return null;
    return Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);
  }

  // A character per byte, a piece at a time: a whole file at once would
  // pass more arguments than a call takes.
  function byteText(bytes) {
    const pieces = [];
    for (let at = 0; at < bytes.length; at += 8192) pieces.push(String.fromCharCode(...bytes.subarray(at, at + 8192)));
    return pieces.join('');
  }

  function store(key, bytes) {
    const target = storage();
    if (!target) return 0;
    try {
      target.setItem(key, byteText(bytes));
      return 1;
    } catch (error) {
      return 0;
    }
  }

  function removeStored(key) {
    const target = storage();
    if (!target || target.getItem(key) === null) return 0;
    target.removeItem(key);
    return 1;
  }

  function storedKeys(prefix) {
    const target = storage();
    const keys = [];
    if (!target) return keys;
    for (let i = 0; i < target.length; ++i) {
      const key = target.key(i);
      if (key.startsWith(prefix)) keys.push(key);
    }
    return keys;
  }

  // ---- events for the program, taken one at a time (web_platform.cc's EventKind)

  const kClick = 1;
  const kSelect = 2;
  const kDoubleClick = 3;
  const kType = 4;
  const kLeave = 5;
  const kKey = 6;
  const kTimer = 7;
  const kBoxDone = 8;
  const kEnter = 0;
  const kEscape = 1;
  const kCloseBox = 2;

  const queue = [];
  let waiting = null;

  function post(event) {
    if (waiting) {
      const wake = waiting;
      waiting = null;
      wake(event);
    } else {
      queue.push(event);
    }
  }

  function nextEvent() {
    if (queue.length > 0) return Promise.resolve(queue.shift());
    return new Promise((resolve) => { waiting = resolve; });
  }

  // ---- timers: a tick that falls due while the last one still waits is one tick

  const timers = new Map();

  function setTimer(id, periodMs) {
    timers.set(id, setInterval(() => {
      if (!queue.some((e) => e.kind === kTimer && e.value === id)) post({ kind: kTimer, value: id });
    }, periodMs));
  }

  function killTimer(id) {
    clearInterval(timers.get(id));
    timers.delete(id);
  }

  // ---- sound: Web Audio, started at the user's first click or key

  let context = null;
  let gesture = false;
  let pending = null;
  let source = null;
  let finish = null;
  let soundError = '';

  function audio() {
    if (context) return context;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
      soundError = 'this browser has no Web Audio';
      return null;
    }
    try {
      context = new Context();
    } catch (error) {
      soundError = String(error && error.message ? error.message : error);
    }
    return context;
  }

  function firstGesture() {
    if (gesture) return;
    gesture = true;
    const c = audio();
    if (c && c.state === 'suspended') c.resume().catch(() => {});
    if (pending) {
      const sound = pending;
      pending = null;
      start(sound);
    }
  }
  document.addEventListener('pointerdown', firstGesture, true);
  document.addEventListener('keydown', firstGesture, true);

  // Starts `sound`; 1 started, 0 no sound output, -1 samples refused.
  function start(sound) {
    const c = audio();
    if (!c) return 0;
    let buffer;
    try {
      buffer = new AudioBuffer({
        length: Math.max(sound.frames, 1), numberOfChannels: sound.channels, sampleRate: sound.rate,
      });
    } catch (error) {
      return -1;
    }
    for (let channel = 0; channel < sound.channels; ++channel) {
      buffer.copyToChannel(sound.data.subarray(channel * sound.frames, (channel + 1) * sound.frames), channel);
    }
    source = c.createBufferSource();
    source.buffer = buffer;
    source.connect(c.destination);
    source.start();
    return 1;
  }

  function stopSound() {
    pending = null;
    if (source) {
      source.onended = null;
      try {
        source.stop();
      } catch (error) {
        // never started
      }
      source = null;
    }
    if (finish) finish();
  }

  function play(data, frames, channels, rate, wait) {
    stopSound();
    const sound = { data, frames, channels, rate };
    // Browsers refuse sound before the user's first gesture: the sound
    // waits for it, unless the program waits for the sound.
    if (!gesture && !wait) {
      pending = sound;
      return 1;
    }
    const started = start(sound);
    if (started !== 1 || !wait) return started;
    const playing = source;
    return new Promise((resolve) => {
      // Never longer than the sound and a second, even where the output stalls.
      const stall = setTimeout(() => done(), (frames / rate) * 1000 + 1000);
      function done() {
        clearTimeout(stall);
        playing.onended = null;
        finish = null;
        resolve(1);
      }
      finish = done;
      playing.onended = done;
    });
  }

  // ---- layout: logical pixels to CSS pixels, fitted to the window

  // The first dialog (the main one) fits the window, at whatever size the
  // program gives it; the others take its scale.
  let baseId = null;
  let baseWidth = 0;
  let baseHeight = 0;
  let unit = 1;
  const root = document.documentElement;

  function fontSize() {
    const canvas = document.createElement('canvas').getContext('2d');
    canvas.font = '100px ' + kFonts;
    const letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
    const average = canvas.measureText(letters).width / letters.length;
    // The size at which the average letter is 6 logical pixels wide, as the
    // templates' font is.
    return average > 0 ? (100 * 6) / average : 11;
  }

  function fitUnit(width, height) {
    const across = (window.innerWidth - 2) / width;
    const down = (window.innerHeight - 2) / height;
    return Math.min(1.5, across, Math.max(0.75, down));
  }

  function fit() {
    if (!baseWidth) return;
    unit = fitUnit(baseWidth, baseHeight);
    root.style.setProperty('--u', unit + 'px');
    for (const canvas of document.querySelectorAll('canvas.drawn')) snapToPixelGrid(canvas);
    // Rows change height with the unit: each list is scrolled to its top
    // row again, or it would show rows further on.
    for (const view of dialogs.values()) {
      for (const control of view.controls) {
        if (!control || !control.list) continue;
        control.shownTop = null;
        showRows(control, control.selection, control.topRow);
      }
    }
  }

  // Device pixels per logical pixel in dialog `id` at that outer size
  // (logical pixels), as it will show once the page has it.
  function pictureScale(id, width, height) {
    const scale = baseId === null || baseId === id ? fitUnit(width, height) : unit;
    return scale * (window.devicePixelRatio || 1);
  }
  root.style.setProperty('--font', fontSize().toFixed(3));
  root.style.setProperty('--fonts', kFonts);
  window.addEventListener('resize', fit);

  function px(logical) {
    return 'calc(var(--u) * ' + logical.toFixed(3) + ')';
  }

  function place(element, x, y, width, height) {
    element.style.left = px(x);
    element.style.top = px(y);
    element.style.width = px(width);
    element.style.height = px(height);
  }

  // ---- dialogs

  const dialogs = new Map();
  let serial = 0;

  function newId(what) {
    serial += 1;
    return 'p' + serial + '-' + what;
  }

  function openDialog(id, templateId, title, width, height) {
    const view = {
      id, controls: [], order: [], focusPlace: null, clientHeight: height * kUnitY,
      element: document.createElement('dialog'),
    };
    const element = view.element;
    element.className = 'window';
    element.dataset.template = String(templateId);
    const caption = document.createElement('div');
    caption.className = 'caption';
    const heading = document.createElement('h2');
    heading.id = newId('title');
    heading.textContent = title;
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.setAttribute('aria-label', 'Close');
    close.textContent = '\u00d7';
    close.tabIndex = -1;
    close.addEventListener('click', () => post({ kind: kKey, value: kCloseBox, dialog: id }));
    caption.append(heading, close);
    const client = document.createElement('div');
    client.className = 'client';
    place(client, kBorder, kBorder + kCaption, width * kUnitX, height * kUnitY);
    element.append(caption, client);
    element.setAttribute('aria-labelledby', heading.id);
    view.client = client;
    // The dialog itself takes the focus when the control that had it is
    // hidden (a choice once it is clicked).
    element.tabIndex = -1;
    element.addEventListener('keydown', (event) => dialogKey(view, event));
    element.addEventListener('focusin', (event) => {
      if (event.target !== element) view.focusPlace = null;
    });
    element.addEventListener('cancel', (event) => {
      event.preventDefault();
      post({ kind: kKey, value: kEscape, dialog: id });
    });
    if (!baseWidth) {
      baseId = id;
      baseWidth = width * kUnitX + 2 * kBorder;
      baseHeight = height * kUnitY + kCaption + 2 * kBorder;
      fit();
    }
    dialogs.set(id, view);
    document.body.append(element);
  }

  function dialogKey(view, event) {
    if (event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
    const target = event.target;
    if (event.key === 'Escape') {
      event.preventDefault();
      post({ kind: kKey, value: kEscape, dialog: view.id });
    } else if (event.key === 'Tab' && target === view.element && view.focusPlace) {
      // On from the place of the control hidden while it had the focus.
      event.preventDefault();
      const next = nextStop(view, view.focusPlace, event.shiftKey ? -1 : 1);
      if (next) next.focus.focus();
    } else if (event.key === 'Enter') {
      // Enter on a push button presses it; anywhere else it is the default button.
      if (target.tagName === 'BUTTON' && !target.hasAttribute('aria-pressed') && !target.classList.contains('close')) return;
      event.preventDefault();
      post({ kind: kKey, value: kEnter, dialog: view.id });
    }
  }

  // The control Tab reaches from `from` going `step` (1 on, -1 back), in
  // the order the page holds them, round at the ends; null when none.
  function nextStop(view, from, step) {
    const order = view.order;
    const count = order.length;
    for (let i = 1; i <= count; ++i) {
      const control = order[(from.order + step * i + count * count) % count];
      if (control.tabStop && control.focus && !control.focus.disabled && !control.element.hidden &&
          !control.element.inert) return control;
    }
    return null;
  }

  function showDialog(id) {
    const view = dialogs.get(id);
    view.element.showModal();
    // For the benchmark: when each dialog first takes input.
    performance.mark('parlomat-shown-' + view.element.dataset.template);
    const first = view.controls.find((c) => c.tabStop && c.focus && !c.focus.disabled && !c.element.hidden);
    if (first) first.focus.focus();
  }

  // Resolves once what the page shows now has been painted.
  function painted() {
    return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve())));
  }

  function closeDialog(id) {
    const view = dialogs.get(id);
    if (!view) return;
    view.element.close();
    view.element.remove();
    dialogs.delete(id);
  }

  function sizeDialog(id, width, height) {
    const view = dialogs.get(id);
    view.element.style.width = px(width);
    view.element.style.height = px(height);
    view.clientHeight = height - kCaption - 2 * kBorder;
    view.client.style.height = px(Math.max(0, view.clientHeight));
    view.client.style.width = px(Math.max(0, width - 2 * kBorder));
    for (const control of view.controls) outside(view, control);
    if (id === baseId) {
      baseWidth = width;
      baseHeight = height;
      fit();
    }
  }

  // A control the dialog has shrunk away from is neither seen nor reached.
  function outside(view, control) {
    control.element.inert = control.top >= view.clientHeight;
  }

  // ---- controls

  // What each control is on the page, as web_platform.cc tells it.
  const makers = {
    button: (control, text, post1) => makeButton(control, text, post1, false),
    'default-button': (control, text, post1) => makeButton(control, text, post1, false),
    toggle: (control, text, post1) => makeButton(control, text, post1, true),
    'check-box': (control, text, post1) => makeCheckBox(control, text, post1, false),
    'check-box-right': (control, text, post1) => makeCheckBox(control, text, post1, true),
    field: (control, text, post1, name) => makeField(control, name, post1),
    label: (control, text) => makeLabel(control, text, 'label'),
    count: (control, text) => makeLabel(control, text, 'label count'),
    picture: (control, text, post1, name) => makePicture(control, name),
    canvas: (control) => makeCanvas(control),
    'name-list': (control, text, post1, name) => makeNameList(control, name, post1),
    'drop-down': (control, text, post1, name) => makeDropDown(control, name, post1),
  };

  function addControl(id, index, item, form, tabStop, text, x, y, width, height, name) {
    const view = dialogs.get(id);
    const control = { item, index, tabStop, top: y * kUnitY };
    const post1 = (event) => post(Object.assign({ item, dialog: id }, event));
    makers[form](control, text, post1, name);
    // A drop-down's template height covers its open list.
    if (form === 'drop-down') height = Math.min(height, 13);
    // A list shows whole rows only, and shrinks to them, as the desktop's does.
    if (form === 'name-list') {
      const rows = Math.max(1, Math.floor((height * kUnitY - kEntryHeight - 2) / kRowHeight));
      height = (kEntryHeight + 2 + rows * kRowHeight) / kUnitY;
    }
    control.element.classList.add('control');
    control.element.dataset.item = String(item);
    place(control.element, x * kUnitX, y * kUnitY, width * kUnitX, height * kUnitY);
    // The logo shows at its own size, whatever the template says.
    if (form === 'picture') place(control.element, x * kUnitX, y * kUnitY, kLogoWidth, kLogoHeight);
    if (form === 'default-button') control.element.classList.add('default');
    view.controls[index] = control;
    control.order = view.order.length;
    view.order.push(control);
    view.client.append(control.element);
    outside(view, control);
  }

  function makeCheckBox(control, text, post1, right) {
    const label = document.createElement('label');
    label.className = right ? 'check right' : 'check';
    const box = document.createElement('input');
    box.type = 'checkbox';
    const words = document.createElement('span');
    words.textContent = text;
    label.append(box, words);
    box.addEventListener('click', () => post1({ kind: kClick }));
    control.element = label;
    control.focus = box;
    control.box = box;
    control.words = words;
  }

  function makeButton(control, text, post1, toggle) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = text;
    if (toggle) button.setAttribute('aria-pressed', 'false');
    button.addEventListener('click', () => post1({ kind: kClick }));
    control.element = button;
    control.focus = button;
    control.button = button;
    control.toggle = toggle;
  }

  // A text field that hands every change of its text, and its losing the
  // focus, to the program.
  function typingField(name, post1) {
    const field = document.createElement('input');
    field.type = 'text';
    field.autocomplete = 'off';
    field.setAttribute('aria-label', name);
    field.addEventListener('input', () => post1({ kind: kType, text: field.value }));
    field.addEventListener('blur', () => post1({ kind: kLeave }));
    return field;
  }

  function makeField(control, name, post1) {
    const field = typingField(name, post1);
    field.inputMode = 'decimal';
    control.element = field;
    control.focus = field;
    control.field = field;
  }

  function makePicture(control, name) {
    const picture = document.createElement('img');
    picture.src = 'logo.bmp';
    picture.alt = name;
    picture.className = 'picture';
    control.element = picture;
  }

  // A picture the program draws, shown a pixel of its own to each of the
  // screen's.
  function makeCanvas(control) {
    const canvas = document.createElement('canvas');
    canvas.className = 'drawn';
    canvas.setAttribute('role', 'img');
    canvas.width = 0;
    canvas.height = 0;
    control.element = canvas;
    control.canvas = canvas;
  }

  // The grid in CSS pixels that the browser puts a canvas on: whole CSS
  // pixels where the density is whole (an emulated density rounds there),
  // else the screen's own pixels.
  function pixelGrid() {
    const dpr = window.devicePixelRatio || 1;
    return Number.isInteger(dpr) ? 1 : 1 / dpr;
  }

  // The canvas takes the picture's size in the screen's pixels, rounded up
  // to the grid (the spare edge left clear), and stands on the grid.
  function setPicture(id, index, bytes, width, height, description) {
    const canvas = dialogs.get(id).controls[index].canvas;
    const dpr = window.devicePixelRatio || 1;
    const grid = pixelGrid();
    const cssWidth = Math.ceil(width / dpr / grid - 1e-9) * grid;
    const cssHeight = Math.ceil(height / dpr / grid - 1e-9) * grid;
    canvas.width = Math.round(cssWidth * dpr);
    canvas.height = Math.round(cssHeight * dpr);
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    if (width > 0 && height > 0) canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    canvas.setAttribute('aria-label', description);
    snapToPixelGrid(canvas);
  }

  // Moved onto the grid (less than a pixel): a canvas between two of the
  // screen's pixels is drawn resampled.
  function snapToPixelGrid(canvas) {
    canvas.style.marginLeft = '0px';
    canvas.style.marginTop = '0px';
    if (canvas.hidden || canvas.width === 0) return;
    const grid = pixelGrid();
    const box = canvas.getBoundingClientRect();
    canvas.style.marginLeft = Math.round(box.left / grid) * grid - box.left + 'px';
    canvas.style.marginTop = Math.round(box.top / grid) * grid - box.top + 'px';
  }

  function makeLabel(control, text, className) {
    const label = document.createElement('span');
    label.className = className;
    label.textContent = text;
    control.element = label;
    control.words = label;
  }

  function makeNameList(control, name, post1) {
    const box = document.createElement('div');
    box.className = 'namelist';
    const field = typingField(name, post1);
    field.spellcheck = false;
    field.setAttribute('role', 'combobox');
    field.setAttribute('aria-autocomplete', 'list');
    field.setAttribute('aria-expanded', 'true');
    const list = document.createElement('div');
    list.className = 'rows';
    list.id = newId('rows');
    list.setAttribute('role', 'listbox');
    list.setAttribute('aria-label', name);
    // The field holds the focus for the whole control.
    list.tabIndex = -1;
    field.setAttribute('aria-controls', list.id);
    box.append(field, list);
    field.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
      event.preventDefault();
      const count = control.rows.length;
      if (count === 0) return;
      let row;
      if (control.selection < 0) row = Math.min(Math.max(control.topRow, 0), count - 1);
      else row = Math.min(Math.max(control.selection + (event.key === 'ArrowDown' ? 1 : -1), 0), count - 1);
      post1({ kind: kSelect, value: row });
    });
    const rowOf = (event) => {
      const option = event.target.closest('[role=option]');
      return option ? Number(option.dataset.row) : -1;
    };
    list.addEventListener('click', (event) => {
      const row = rowOf(event);
      if (row >= 0 && row !== control.selection) post1({ kind: kSelect, value: row });
      field.focus();
    });
    list.addEventListener('dblclick', (event) => {
      const row = rowOf(event);
      if (row >= 0) post1({ kind: kDoubleClick, value: row });
    });
    control.element = box;
    control.focus = field;
    control.field = field;
    control.list = list;
    control.rows = [];
    control.selection = -1;
    control.topRow = 0;
  }

  function makeDropDown(control, name, post1) {
    const select = document.createElement('select');
    select.setAttribute('aria-label', name);
    select.addEventListener('change', () => post1({ kind: kSelect, value: select.selectedIndex }));
    control.element = select;
    control.focus = select;
    control.select = select;
    control.rows = [];
  }

  function setRows(id, index, lines) {
    const control = dialogs.get(id).controls[index];
    const rows = lines.length > 0 ? lines.slice(0, -1).split(String.fromCharCode(0)) : [];
    control.rows = rows;
    if (control.select) {
      control.select.replaceChildren(...rows.map((text) => new Option(text)));
      return;
    }
    if (!control.list) return;
    const options = document.createDocumentFragment();
    rows.forEach((text, row) => {
      const option = document.createElement('div');
      option.setAttribute('role', 'option');
      option.id = control.list.id + '-' + row;
      option.dataset.row = String(row);
      option.setAttribute('aria-selected', 'false');
      option.textContent = text;
      options.append(option);
    });
    control.list.replaceChildren(options);
    control.shownSelection = -1;
    control.shownTop = -1;
  }

  function updateControl(id, index, text, visible, enabled, checkState, selection, topRow) {
    const view = dialogs.get(id);
    const control = view.controls[index];
    if (!visible && !control.element.hidden && control.element.contains(document.activeElement)) {
      // The focus stays in the dialog but on no control: Enter means the
      // default button, Tab goes on from here.
      view.focusPlace = control;
      view.element.focus({ preventScroll: true });
    }
    control.element.hidden = !visible;
    if (control.focus) control.focus.disabled = !enabled;
    if (control.box) {
      control.box.checked = checkState === 1;
      control.words.textContent = text;
    } else if (control.button) {
      control.button.textContent = text;
      if (control.toggle) control.button.setAttribute('aria-pressed', checkState === 1 ? 'true' : 'false');
    } else if (control.words) {
      control.words.textContent = text;
    }
    if (control.field && control.field.value !== text) control.field.value = text;
    if (control.select) control.select.selectedIndex = selection;
    if (control.list) showRows(control, selection, topRow);
  }

  function showRows(control, selection, topRow) {
    control.selection = selection;
    control.topRow = topRow;
    const list = control.list;
    if (control.shownSelection !== selection) {
      const before = list.children[control.shownSelection];
      if (before) before.setAttribute('aria-selected', 'false');
      const now = list.children[selection];
      if (now) {
        now.setAttribute('aria-selected', 'true');
        control.field.setAttribute('aria-activedescendant', now.id);
      } else {
        control.field.removeAttribute('aria-activedescendant');
      }
      control.shownSelection = selection;
    }
    if (control.shownTop !== topRow) {
      const first = list.children[topRow];
      list.scrollTop = first ? first.offsetTop : 0;
      control.shownTop = topRow;
    }
    const chosen = list.children[selection];
    if (chosen) {
      const top = chosen.offsetTop;
      const bottom = top + chosen.offsetHeight;
      if (top < list.scrollTop) list.scrollTop = top;
      else if (bottom > list.scrollTop + list.clientHeight) list.scrollTop = bottom - list.clientHeight;
    }
  }

  // ---- message boxes: one OK button, no icon

  const boxes = new Map();

  function messageBox(id, title, text) {
    const box = document.createElement('dialog');
    box.className = 'box';
    box.setAttribute('role', 'alertdialog');
    const heading = document.createElement('h2');
    heading.id = newId('box-title');
    heading.textContent = title;
    const message = document.createElement('p');
    message.id = newId('box-text');
    message.textContent = text;
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    box.setAttribute('aria-labelledby', heading.id);
    box.setAttribute('aria-describedby', message.id);
    box.append(heading, message, ok);
    const done = () => post({ kind: kBoxDone, value: id });
    ok.addEventListener('click', done);
    box.addEventListener('cancel', (event) => {
      event.preventDefault();
      done();
    });
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' || (event.key === 'Enter' && event.target !== ok)) {
        event.preventDefault();
        done();
      }
    });
    boxes.set(id, box);
    document.body.append(box);
    box.showModal();
    ok.focus();
  }

  function closeBox(id) {
    const box = boxes.get(id);
    if (!box) return;
    box.close();
    box.remove();
    boxes.delete(id);
  }

  // ---- the end

  function ended() {
    const note = document.getElementById('ended');
    if (note) note.hidden = false;
    return new Promise(() => {});
  }

  function failed(what) {
    const note = document.getElementById('failed');
    if (note) {
      note.hidden = false;
      note.textContent = 'Zeror Parlomat could not start: ' + what;
    }
  }

  // Leaving the page, or putting it away, keeps the settings.
  function keepSettings() {
    if (window.Module && window.Module._parlomatPageHidden) window.Module._parlomatPageHidden();
  }
  window.addEventListener('pagehide', keepSettings);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepSettings();
  });

  window.Module = {
    parlomat: {
      listing: () => listing,
      keptFile: (address) => keptFiles.get(address),
      fetchFile: async (address) => {
        const bytes = await fetchBytes(address);
        if (bytes) keptFiles.set(address, bytes);
        return bytes;
      },
      storedValue, store, removeStored, storedKeys,
      nextEvent, setTimer, killTimer,
      play, stopSound, soundError: () => soundError,
      openDialog, addControl, showDialog, painted, closeDialog, sizeDialog, updateControl, setRows, setPicture, pictureScale,
      messageBox, closeBox, ended,
    },
    print: () => {},
    printErr: () => {},
    onAbort: failed,
  };
}());
