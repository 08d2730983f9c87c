// The field as placegen-view embeds it in the page (page.html): a head of
// JSON (names, colours, counts, centre, axes) and per line, as Base64 of
// little-endian arrays, its position relative to the field's centre (three
// singles), its type's number and its two angles (24-bit shares of a turn, three bytes each),
// and its five numbers as the file writes them, one text line each.

export function elementText(id) {
  const element = document.getElementById(id);
  return element ? element.textContent : '';
}

function bytesOfBase64(text) {
  const clean = text.trim();
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(clean);
  const binary = atob(clean);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The field: its head (names, colours, counts, centre, axes) and one entry
// per line in typed arrays, positions relative to the field's centre.
export function readField() {
  const head = JSON.parse(elementText('placegen-head'));
  const count = head.count;
  const positions = new Float32Array(bytesOfBase64(elementText('placegen-positions')).buffer, 0, count * 3);
  const typeBytes = bytesOfBase64(elementText('placegen-types'));
  const typeArray = head.typeBytes === 1 ? Uint8Array : head.typeBytes === 2 ? Uint16Array : Uint32Array;
  const types = new typeArray(typeBytes.buffer, 0, count);
  const angles = bytesOfBase64(elementText('placegen-angles')).subarray(0, count * 6);
  return { head, count, positions, types, angles, texts: null, lineStarts: null };
}

// The line's five numbers as the file writes them.
export function numberTexts(field, index) {
  if (field.texts === null) {
    field.texts = elementText('placegen-texts');
    const starts = new Uint32Array(field.count + 1);
    let at = field.texts.charAt(0) === '\n' ? 1 : 0;
    for (let i = 0; i < field.count; ++i) {
      starts[i] = at;
      at = field.texts.indexOf('\n', at) + 1;
    }
    starts[field.count] = at;
    field.lineStarts = starts;
  }
  return field.texts.slice(field.lineStarts[index], field.lineStarts[index + 1] - 1).split(',');
}

// The page's state in its address's fragment: line=N, hide=NAME,NAME (each
// name URL-encoded), view=top|front|side|iso, joined by &.


export function readFragment(field, viewNames) {
  const state = { line: null, hidden: new Set(), view: null };
  for (const part of location.hash.replace(/^#/, '').split('&')) {
    const equals = part.indexOf('=');
    if (equals < 0) continue;
    const key = part.slice(0, equals);
    const value = part.slice(equals + 1);
    if (key === 'line') {
      const line = Number(value);
      if (Number.isInteger(line) && line >= 1 && line <= field.count) state.line = line;
    } else if (key === 'hide') {
      for (const name of value.split(',')) {
        let decoded = null;
        try {
          decoded = decodeURIComponent(name);
        } catch (error) {
          decoded = null;
        }
        const type = field.typeOfName.get(decoded);
        if (type !== undefined) state.hidden.add(type);
      }
    } else if (key === 'view' && viewNames.includes(value)) {
      state.view = value;
    }
  }
  return state;
}

export function fragmentOf(field, state) {
  const parts = [];
  if (state.line !== null) parts.push('line=' + state.line);
  if (state.hidden.size > 0) {
    const names = [...state.hidden].sort((a, b) => a - b).map((t) => encodeURIComponent(field.head.types[t].name));
    parts.push('hide=' + names.join(','));
  }
  if (state.view !== null) parts.push('view=' + state.view);
  return parts.length > 0 ? '#' + parts.join('&') : '';
}

// Writes state into the page's address (no fragment where nothing is
// chosen).
export function writeFragment(field, state) {
  const fragment = fragmentOf(field, state);
  const url = location.href.replace(/#.*$/, '') + fragment;
  try {
    history.replaceState(null, '', fragment === '' ? location.pathname + location.search : url);
  } catch (error) {
    // A page opened in a frame of another origin keeps its address.
  }
}
