// The legend: each type with its colour and count, the most common first,
// the grey names after the coloured ones; a click on a row hides its type
// or shows it again.

// Rows shown one by one; the types beyond share one row.
const kMostLegendRows = 200;
const kNeutralColour = '#8f8f8f';

function legendRow(colour, name, count, onClick) {
  const row = document.createElement('button');
  row.type = 'button';
  row.className = 'legend-row';
  row.title = 'Click to hide or show';
  const swatch = document.createElement('span');
  swatch.className = 'swatch';
  swatch.style.setProperty('--colour', colour);
  const label = document.createElement('span');
  label.className = 'name';
  label.textContent = name;
  const number = document.createElement('span');
  number.className = 'count';
  number.textContent = String(count);
  row.append(swatch, label, number);
  row.addEventListener('click', onClick);
  return row;
}

// The legend of head's types in element; toggle(types) is called with the
// types of a row clicked. Returns showHidden(hidden), which marks the rows
// of the hidden types.
export function createLegend(head, element, toggle) {
  element.hidden = head.types.length === 0;
  const rows = element.querySelector('#legend-rows');
  const order = head.order;
  const single = order.length > kMostLegendRows ? order.slice(0, kMostLegendRows - 1) : order;
  const rest = order.slice(single.length);
  const rowOfType = new Map();
  for (const t of single) {
    const type = head.types[t];
    rowOfType.set(t, legendRow(type.colour, type.name, type.count, () => toggle([t])));
    rows.appendChild(rowOfType.get(t));
  }
  let restRow = null;
  if (rest.length > 0) {
    const count = rest.reduce((sum, t) => sum + head.types[t].count, 0);
    restRow = legendRow(kNeutralColour, `${rest.length} more types`, count, () => toggle(rest));
    rows.appendChild(restRow);
  }
  return {
    showHidden(hidden) {
      for (const [type, row] of rowOfType) row.classList.toggle('hidden', hidden.has(type));
      if (restRow !== null) restRow.classList.toggle('hidden', rest.every((t) => hidden.has(t)));
    },
  };
}
