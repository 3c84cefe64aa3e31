'use strict';
// The web remote: the device server's parameters as sliders, lists and switches, kept live over the
// events WebSocket. No framework: the controls are built once per view from the parameters' page
// and group, and updated in place.

const WriteSpacingMs = 50; // at most about 20 writes a second while a control is dragged
const HomePage = -1;
const FleetPage = -2;
const SystemPage = 7;
const SystemChannel = 9; // the channels before it have an equaliser (or, Reverb, none to draw)
// The controls the home view gathers, by their words as the code writes them (the Original texts):
// each output's levels and mutes, the echo and reverb levels.
const HomeControls = /^(Music Level|MIC Level|Echo Level|Reverb Level|MIC Echo Level|MIC Reverb Level|Mute|L CH Mute|R CH Mute)$/;
// The master volumes of the page bar, which the System page lists as well.
const MasterVolumes = /^(Music|MIC|Effect)$/;

const state = {
  token: '',
  language: '',
  texts: null,
  originalTexts: null, // the words the home view picks its controls by
  devices: new Map(), // id -> { summary, parameters: Map(id -> parameter), presets, locked, userLevel }
  deviceId: '',
  view: HomePage,
  socket: null,
  controls: new Map(), // parameter id -> control
  curves: new Map(), // channel -> svg
  curveTimer: 0,
};
// Figures the browser tests read.
const stats = { writes: 0, valuesShownAt: 0 };
window.dspRemote = stats;

const $ = (id) => document.getElementById(id);
const word = (text) => (state.texts && state.texts.words[text]) || text;
const valueText = (text) => (state.texts && state.texts.values[text]) || text;
const el = (tag, props = {}, ...children) => {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(props)) {
    if (key.startsWith('data-') || key.startsWith('aria-') || key === 'role' || key === 'for') node.setAttribute(key, value);
    else node[key] = value;
  }
  node.append(...children);
  return node;
};

function notice(text) {
  const box = $('notice');
  box.textContent = text;
  box.hidden = !text;
  clearTimeout(notice.timer);
  if (text) notice.timer = setTimeout(() => (box.hidden = true), 6000);
}

// ---- the token and the API

function takeTokenFromAddress() {
  const url = new URL(location.href);
  const token = url.searchParams.get('token');
  if (token) {
    localStorage.setItem('dsp-token', token);
    url.searchParams.delete('token');
    history.replaceState(null, '', url.pathname + url.search + url.hash);
  }
  state.token = localStorage.getItem('dsp-token') || '';
}

function askToken(refused) {
  const dialog = $('token-dialog');
  $('token-why').textContent = word(refused ? 'The token was refused: enter it again.' : 'Enter the token the server printed at its start.');
  $('token').value = '';
  if (!dialog.open) dialog.showModal();
}

async function api(method, path, body) {
  const headers = {};
  if (state.token) headers.Authorization = 'Bearer ' + state.token;
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  const response = await fetch('/api/v1' + path, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  let data = null;
  const type = response.headers.get('Content-Type') || '';
  if (type.startsWith('application/json')) data = await response.json();
  if (response.status === 401) askToken(true);
  return { status: response.status, data, response };
}

// ---- texts

function browserLanguage() {
  for (const language of navigator.languages || [navigator.language]) {
    if (/^zh/i.test(language)) return 'zh_CN';
    if (/^en/i.test(language)) return 'en';
  }
  return 'en';
}

async function loadTexts(code) {
  const [response, original] = await Promise.all([fetch('/texts/' + code + '.json'), state.originalTexts ? null : fetch('/texts/original.json')]);
  if (!response.ok) return;
  if (original && original.ok) state.originalTexts = await original.json();
  state.texts = await response.json();
  state.language = code;
  document.documentElement.lang = code === 'zh_CN' ? 'zh-CN' : 'en';
  for (const node of document.querySelectorAll('[data-word]')) node.textContent = word(node.dataset.word);
  const select = $('language');
  select.replaceChildren(...state.texts.languages.map((l) => el('option', { value: l.code, textContent: l.name, selected: l.code === code })));
  render();
}

// ---- live events

function connect() {
  const query = state.token ? '?token=' + encodeURIComponent(state.token) : '';
  const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
  const socket = new WebSocket(scheme + location.host + '/api/v1/events' + query);
  state.socket = socket;
  socket.onmessage = (event) => receive(JSON.parse(event.data));
  socket.onclose = (event) => {
    if (state.socket !== socket) return;
    state.socket = null;
    if (event.code === 1008 && /^401/.test(event.reason)) return askToken(!!state.token);
    setTimeout(connect, 1000);
  };
}

function deviceOf(entry) {
  return {
    summary: entry,
    parameters: new Map((entry.parameters || []).map((p) => [p.id, p])),
    presets: entry.presets || null,
    locked: !!entry.locked,
    userLevel: entry.userLevel || 'administrators',
  };
}

function receive(message) {
  if (message.type === 'snapshot') {
    state.devices = new Map(message.devices.map((d) => [d.id, deviceOf(d)]));
    if (!state.devices.has(state.deviceId)) state.deviceId = message.devices.length ? message.devices[0].id : '';
    render();
    return;
  }
  const device = state.devices.get(message.device);
  if (!device) return;
  if (message.type === 'changes') {
    device.summary.rev = message.rev;
    for (const change of message.changes) {
      const parameter = device.parameters.get(change.id);
      if (!parameter) continue;
      Object.assign(parameter, { step: change.step, text: change.text, rev: message.rev });
      if (message.device === state.deviceId) shown(parameter, change);
    }
    if (message.device === state.deviceId) scheduleCurves(message.changes);
  } else if (message.type === 'link') {
    Object.assign(device.summary, { phase: message.phase, pending: message.pending, identity: message.identity });
    showLink();
  } else if (message.type === 'presets') {
    device.presets = { current: message.current, presets: message.presets };
    if (state.view === HomePage) render();
  } else if (message.type === 'lock') {
    const levelChanged = device.userLevel !== message.userLevel;
    Object.assign(device, { locked: message.locked, userLevel: message.userLevel });
    showLock();
    // The level enables the preset save and the controls that need Administrators.
    if (levelChanged && state.view !== FleetPage) render();
  }
  if (state.view === FleetPage) render();
}

// ---- controls

// A parameter's value arrived from the server: the control shows it unless the user is dragging it,
// and a change from anyone else while they do is said.
function shown(parameter, change) {
  const control = state.controls.get(parameter.id);
  if (!control) return;
  if (control.editing) {
    if (change && !control.sent.has(change.step)) {
      notice(word('Changed elsewhere while you were editing: now %1.').replace('%1', valueText(change.text)));
      control.sentStep = undefined; // the edit's last value goes again, over the other change
    }
    return;
  }
  control.show(parameter);
}

function writeStep(control, step) {
  control.wanted = step;
  if (control.timer) return;
  const wait = Math.max(0, control.lastSent + WriteSpacingMs - performance.now());
  control.timer = setTimeout(() => flush(control), wait);
}

async function flush(control) {
  control.timer = 0;
  const step = control.wanted;
  if (step === control.sentStep) return finishEdit(control);
  control.lastSent = performance.now();
  control.sentStep = step;
  control.sent.add(step);
  control.inFlight += 1;
  stats.writes += 1;
  const answer = await api('PUT', `/devices/${state.deviceId}/parameters/${control.id}`, { step });
  control.inFlight -= 1;
  if (answer.status === 200 || answer.status === 202) {
    const device = state.devices.get(state.deviceId);
    const parameter = device && device.parameters.get(control.id);
    if (parameter) Object.assign(parameter, { step: answer.data.step, text: answer.data.text, rev: answer.data.rev });
    if (control.editing) control.showText(answer.data.text);
  } else {
    if (answer.status === 423) {
      const device = state.devices.get(state.deviceId);
      if (device) device.locked = true;
      showLock();
    }
    if (answer.data && answer.data.error) notice(word('The change was refused: %1').replace('%1', answer.data.error));
    control.sentStep = undefined;
  }
  finishEdit(control);
}

// The edit ends once the control is let go and its last write is answered: it then shows the
// parameter as the server has it.
function finishEdit(control) {
  if (control.held || control.timer || control.inFlight) return;
  control.editing = false;
  control.sent.clear();
  const device = state.devices.get(state.deviceId);
  const parameter = device && device.parameters.get(control.id);
  if (parameter) control.show(parameter);
}

function makeControl(parameter, label) {
  const control = { id: parameter.id, editing: false, held: false, sent: new Set(), timer: 0, lastSent: 0, inFlight: 0, wanted: parameter.step, sentStep: undefined };
  const inputId = 'p' + parameter.id;
  const labelNode = el('label', { for: inputId, textContent: label });
  const edit = (step, held) => {
    control.editing = true;
    control.held = held;
    writeStep(control, step);
  };
  let row;
  const device = state.devices.get(state.deviceId);
  const disabled = !!parameter.needsAdministrators && !!device && device.userLevel !== 'administrators';
  if (parameter.choices && parameter.choices.length === 2) {
    const button = el('button', { type: 'button', id: inputId, role: 'switch', 'data-param': parameter.id });
    button.addEventListener('click', () => edit(button.getAttribute('aria-checked') === 'true' ? parameter.min : parameter.max, false));
    control.show = (p) => {
      button.setAttribute('aria-checked', String(p.step === p.max));
      button.textContent = valueText(p.text);
    };
    control.showText = (text) => (button.textContent = valueText(text));
    control.inputs = [button];
    row = el('div', { className: 'row choice' }, labelNode, el('div', {}, button));
  } else if (parameter.choices) {
    const select = el('select', { id: inputId, 'data-param': parameter.id });
    select.append(...parameter.choices.map((c, i) => el('option', { value: String(parameter.min + i), textContent: valueText(c) })));
    select.addEventListener('change', () => edit(Number(select.value), false));
    control.show = (p) => (select.value = String(p.step));
    control.showText = () => {};
    control.inputs = [select];
    row = el('div', { className: 'row choice' }, labelNode, select);
  } else {
    const slider = el('input', { type: 'range', id: inputId, min: parameter.min, max: parameter.max, step: 1, role: 'slider', 'data-param': parameter.id });
    const output = el('output', { htmlFor: inputId });
    const less = el('button', { type: 'button', textContent: '−', 'aria-label': `${label}: ${word('one step less')}`, 'data-stepper': parameter.id });
    const more = el('button', { type: 'button', textContent: '+', 'aria-label': `${label}: ${word('one step more')}`, 'data-stepper': parameter.id });
    const step = (by) => {
      const next = Math.min(parameter.max, Math.max(parameter.min, Number(slider.value) + by));
      slider.value = next;
      slider.setAttribute('aria-valuenow', next);
      edit(next, false);
    };
    less.addEventListener('click', () => step(-1));
    more.addEventListener('click', () => step(1));
    slider.addEventListener('pointerdown', () => (control.held = control.editing = true));
    slider.addEventListener('input', () => {
      slider.setAttribute('aria-valuenow', slider.value);
      edit(Number(slider.value), control.held);
    });
    slider.addEventListener('change', () => {
      control.held = false;
      edit(Number(slider.value), false);
    });
    control.show = (p) => {
      slider.value = p.step;
      slider.setAttribute('aria-valuenow', p.step);
      control.showText(p.text);
    };
    control.showText = (text) => {
      output.textContent = valueText(text);
      slider.setAttribute('aria-valuetext', valueText(text));
    };
    control.inputs = [slider, less, more];
    row = el('div', { className: 'row' }, labelNode, less, slider, more, output);
  }
  for (const input of control.inputs) input.disabled = disabled;
  control.row = row;
  state.controls.set(parameter.id, control);
  control.show(parameter);
  return row;
}

// ---- views

const channelOf = (id) => parseInt(id.slice(0, 2), 16);
const textsOf = (parameter) => (state.texts && state.texts.parameters[parameter.id]) || parameter;

function section(title, ...children) {
  return el('section', {}, el('h2', { textContent: title }), ...children);
}

function groups(parameters, labelOf) {
  const byGroup = new Map();
  for (const p of parameters) {
    const group = textsOf(p).group;
    if (!byGroup.has(group)) byGroup.set(group, []);
    byGroup.get(group).push(p);
  }
  return [...byGroup].map(([group, list]) => section(group, ...list.map((p) => makeControl(p, labelOf(p)))));
}

function homeView(device) {
  const summary = device.summary;
  const parts = [];
  parts.push(section(word('Device'), el('p', { textContent: `${word('Identity')}: ${summary.identity || '—'} · ${word('Pending changes')}: ${summary.pending}` })));
  const original = (p) => (state.originalTexts ? state.originalTexts.parameters[p.id].control : '');
  const all = [...device.parameters.values()];
  const masters = all.filter((p) => p.page === SystemPage && MasterVolumes.test(original(p)));
  if (masters.length) parts.push(section(word('Master volume'), ...masters.map((p) => makeControl(p, textsOf(p).control))));
  if (device.presets && device.presets.presets) {
    const list = el('div', { className: 'presets' });
    for (const preset of device.presets.presets) {
      const button = el('button', { type: 'button', textContent: `${preset.number} ${preset.name}`, 'aria-current': String(preset.number === device.presets.current), 'data-preset': preset.number });
      button.addEventListener('click', () => recall(preset.number));
      list.append(button);
    }
    parts.push(section(word('Presets'), list, presetSaveForm(device)));
  }
  const levels = all.filter((p) => HomeControls.test(original(p)));
  parts.push(...groups(levels, (p) => textsOf(p).control));
  return parts;
}

// Saving a preset needs Administrators: at level User the form is there but disabled.
function presetSaveForm(device) {
  const allowed = device.userLevel === 'administrators';
  const number = el('select', { id: 'save-number', disabled: !allowed });
  number.append(...device.presets.presets.map((p) => el('option', { value: String(p.number), textContent: `${p.number} ${p.name}` })));
  const name = el('input', { id: 'save-name', maxLength: 16, autocomplete: 'off', disabled: !allowed });
  const save = el('button', { type: 'submit', textContent: word('Save'), disabled: !allowed });
  const form = el('form', { className: 'save' }, el('label', { for: 'save-number', textContent: word('Save as preset') }), number,
    el('label', { for: 'save-name', textContent: word('Name') }), name, save);
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    const answer = await api('POST', `/devices/${state.deviceId}/presets/${number.value}/save`, { name: name.value });
    if (answer.status !== 200 && answer.data) notice(word('The change was refused: %1').replace('%1', answer.data.error));
  });
  return form;
}

function pageView(device, page) {
  const parameters = [...device.parameters.values()].filter((p) => p.page === page);
  const parts = [];
  const channels = [...new Set(parameters.map((p) => channelOf(p.id)))].filter((c) => c < SystemChannel);
  for (const channel of channels) {
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('class', 'curve');
    svg.setAttribute('viewBox', '0 0 600 200');
    svg.setAttribute('role', 'img');
    svg.dataset.channel = channel;
    state.curves.set(channel, svg);
    const group = textsOf(parameters.find((p) => channelOf(p.id) === channel)).group;
    const box = section(`${word('Equaliser curve')}: ${group}`, svg);
    box.hidden = true;
    svg.setAttribute('aria-label', `${word('Equaliser curve')}: ${group}`);
    parts.push(box);
    drawCurve(channel);
  }
  parts.push(...groups(parameters, (p) => textsOf(p).control));
  if (page === SystemPage) parts.push(userLevelView(device));
  return parts;
}

function userLevelView(device) {
  const password = el('input', { type: 'password', id: 'level-password', autocomplete: 'off' });
  const error = el('p', { className: 'error', role: 'alert' });
  const raise = el('button', { type: 'submit', textContent: word('Raise') });
  const lower = el('button', { type: 'button', textContent: word('Lower') });
  const form = el('form', {}, el('p', { textContent: `${word('User level')}: ${word(device.userLevel === 'user' ? 'User' : 'Administrators')}` }),
    el('label', { for: 'level-password', textContent: word('Password') }), ' ', password, ' ', raise, ' ', lower, error);
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    const answer = await api('POST', `/devices/${state.deviceId}/user-level`, { level: 'administrators', password: password.value });
    error.textContent = answer.status === 200 ? '' : word(answer.status === 429 ? 'Too many attempts: wait a minute.' : 'Wrong password.');
  });
  lower.addEventListener('click', () => api('POST', `/devices/${state.deviceId}/user-level`, { level: 'user' }));
  return section(word('User level'), form);
}

function fleetView() {
  const rows = [...state.devices].map(([id, device]) => {
    const backup = el('button', { type: 'button', textContent: word('Back up'), 'data-backup': id });
    backup.addEventListener('click', () => backUp(id));
    const last = localStorage.getItem('dsp-backup-' + id);
    return el('tr', {}, el('td', { textContent: id }), el('td', { textContent: device.summary.identity || '—' }), el('td', { textContent: phaseText(device.summary.phase) }),
      el('td', { textContent: String(device.summary.pending) }), el('td', { textContent: last ? new Date(Number(last)).toLocaleString() : word('never') }), el('td', {}, backup));
  });
  const head = el('tr', {}, ...['Device', 'Identity', 'Link', 'Pending changes', 'Last backup', ''].map((w) => el('th', { textContent: w ? word(w) : '' })));
  return [section(word('Devices'), el('div', { className: 'wide' }, el('table', {}, el('thead', {}, head), el('tbody', {}, ...rows))))];
}

async function backUp(id) {
  const headers = state.token ? { Authorization: 'Bearer ' + state.token } : {};
  const response = await fetch(`/api/v1/devices/${id}/modefile`, { headers });
  if (!response.ok) return notice(word('The change was refused: %1').replace('%1', response.status));
  const name = /filename="([^"]+)"/.exec(response.headers.get('Content-Disposition') || '');
  const link = el('a', { href: URL.createObjectURL(await response.blob()), download: name ? name[1] : `device-${id}` });
  link.click();
  URL.revokeObjectURL(link.href);
  localStorage.setItem('dsp-backup-' + id, String(Date.now()));
  render();
}

async function recall(number) {
  const answer = await api('POST', `/devices/${state.deviceId}/presets/${number}/recall`);
  if (answer.status !== 200 && answer.data) notice(word('The change was refused: %1').replace('%1', answer.data.error));
}

function tabs() {
  const entries = [[HomePage, word('Home')]];
  if (state.texts) state.texts.pages.forEach((name, page) => entries.push([page, name]));
  if (state.devices.size > 1) entries.push([FleetPage, word('Devices')]);
  $('tabs').replaceChildren(...entries.map(([page, name]) => el('a', { href: '#' + page, textContent: name, 'aria-current': page === state.view ? 'page' : 'false' })));
}

const phaseText = (phase) => (phase === 'connected' ? word('Connected') : `${word('Not connected')} (${phase})`);

function showLink() {
  const device = state.devices.get(state.deviceId);
  const badge = $('link');
  const phase = device ? device.summary.phase : '';
  badge.textContent = device ? phaseText(phase) : '';
  badge.className = 'badge ' + (phase === 'connected' ? 'connected' : 'other');
}

function showLock() {
  const device = state.devices.get(state.deviceId);
  const locked = !!(device && device.locked);
  $('lock').hidden = !locked;
  if (locked) $('lock-password').focus();
}

function render() {
  state.view = Number(location.hash.slice(1) || HomePage);
  tabs();
  const picker = $('device');
  picker.replaceChildren(...[...state.devices.keys()].map((id) => el('option', { value: id, textContent: `${id} · ${state.devices.get(id).summary.identity || ''}`, selected: id === state.deviceId })));
  $('device-picker').hidden = state.devices.size < 2;
  showLink();
  showLock();
  const device = state.devices.get(state.deviceId);
  if (!device || !state.texts) return;
  state.controls.clear();
  state.curves.clear();
  const parts = state.view === FleetPage ? fleetView() : state.view === HomePage ? homeView(device) : pageView(device, state.view);
  $('view').replaceChildren(...parts);
  if (!stats.valuesShownAt && device.parameters.size) stats.valuesShownAt = performance.now();
  document.body.dataset.ready = 'true';
}

// ---- the equaliser curve

const CurveWidth = 600, CurveHeight = 200, TopDb = 12, BottomDb = -24;
const curveX = (hz) => (Math.log(hz / 10) / Math.log(24000 / 10)) * CurveWidth;
const curveY = (db) => ((TopDb - Math.max(BottomDb, Math.min(TopDb, db))) / (TopDb - BottomDb)) * CurveHeight;

async function drawCurve(channel) {
  const answer = await api('GET', `/devices/${state.deviceId}/curve/${channel}`);
  const svg = state.curves.get(channel);
  if (!svg || answer.status !== 200) return;
  const ns = 'http://www.w3.org/2000/svg';
  const shape = (tag, attributes) => {
    const node = document.createElementNS(ns, tag);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    return node;
  };
  const children = [];
  for (const db of [12, 0, -12, -24]) children.push(shape('line', { x1: 0, x2: CurveWidth, y1: curveY(db), y2: curveY(db) }));
  for (const hz of [100, 1000, 10000]) {
    children.push(shape('line', { x1: curveX(hz), x2: curveX(hz), y1: 0, y2: CurveHeight }));
    const label = shape('text', { x: curveX(hz) + 3, y: CurveHeight - 4 });
    label.textContent = hz >= 1000 ? hz / 1000 + 'k' : String(hz);
    children.push(label);
  }
  const d = answer.data.points.map(([hz, db], i) => `${i ? 'L' : 'M'}${curveX(hz).toFixed(1)},${curveY(db).toFixed(1)}`).join('');
  children.push(shape('path', { class: 'sum', d }));
  for (const band of answer.data.bands) children.push(shape('circle', { cx: curveX(band.hz).toFixed(1), cy: curveY(band.db).toFixed(1), r: 4 }));
  svg.replaceChildren(...children);
  svg.parentNode.hidden = false;
}

function scheduleCurves(changes) {
  const channels = new Set(changes.map((c) => channelOf(c.id)));
  for (const channel of channels) {
    if (!state.curves.has(channel)) continue;
    clearTimeout(state.curveTimer);
    state.curveTimer = setTimeout(() => channels.forEach((c) => state.curves.has(c) && drawCurve(c)), 60);
    return;
  }
}

// ---- start

$('language').addEventListener('change', (event) => {
  localStorage.setItem('dsp-lang', event.target.value);
  loadTexts(event.target.value);
});
$('device').addEventListener('change', (event) => {
  state.deviceId = event.target.value;
  render();
});
$('token-form').addEventListener('submit', (event) => {
  event.preventDefault();
  state.token = $('token').value.trim();
  localStorage.setItem('dsp-token', state.token);
  $('token-dialog').close();
  if (state.socket) state.socket.close();
  state.socket = null;
  connect();
});
$('lock-form').addEventListener('submit', async (event) => {
  event.preventDefault();
  const answer = await api('POST', `/devices/${state.deviceId}/unlock`, { password: $('lock-password').value });
  $('lock-password').value = '';
  $('lock-error').textContent = answer.status === 200 ? '' : word(answer.status === 429 ? 'Too many attempts: wait a minute.' : 'Wrong password.');
  if (answer.status === 200) {
    state.devices.get(state.deviceId).locked = false;
    showLock();
  }
});
window.addEventListener('hashchange', render);

takeTokenFromAddress();
loadTexts(localStorage.getItem('dsp-lang') || browserLanguage());
connect();
