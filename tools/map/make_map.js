'use strict';
// Converts the states of us-atlas (the Census Bureau's cartographic boundaries, projected to
// Albers USA at 975 x 610 with Alaska and Hawaii as insets) into the committed map file
// state_outlines_data.cpp: quantised rings per state, for the terminal's braille map, the page's
// map (the browser edition makes its paths from them) and the tests.
//   node make_map.js NAMES OUT_DIR
// NAMES holds the state table's names, one a line in the table's order (tools/state_names.cpp).
// Borders are simplified arc by arc, so that two neighbours keep sharing every border point.

const fs = require('fs');
const path = require('path');
const topojson = require('topojson-client');
const atlas = require('us-atlas/states-albers-10m.json');

const atlasVersion = require('us-atlas/package.json').version;
const clientVersion = require('topojson-client/package.json').version;

// The tolerance and smallest ring kept, in map units, as the terminal map needs them (its dot is
// about 6 units); the page's panel, about one unit a pixel, shows them well enough.
const kOutlines = {tolerance: 1.5, smallestRing: 4, scale: 4};

function DecodedArcs(topology) {
  const [sx, sy] = topology.transform.scale;
  const [tx, ty] = topology.transform.translate;
  return topology.arcs.map((arc) => {
    let x = 0, y = 0;
    return arc.map(([dx, dy]) => {
      x += dx;
      y += dy;
      return [x * sx + tx, y * sy + ty];
    });
  });
}

function SegmentDistance(p, a, b) {
  const dx = b[0] - a[0], dy = b[1] - a[1];
  const length2 = dx * dx + dy * dy;
  let t = length2 === 0 ? 0 : ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2;
  t = Math.max(0, Math.min(1, t));
  return Math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

// Douglas-Peucker; a closed arc is split at its farthest point so that it keeps an area.
function Simplified(points, tolerance) {
  if (points.length <= 2) return points;
  const first = points[0], last = points[points.length - 1];
  if (first[0] === last[0] && first[1] === last[1]) {
    let far = 1;
    for (let i = 1; i < points.length - 1; ++i) {
      if (Math.hypot(points[i][0] - first[0], points[i][1] - first[1]) >
          Math.hypot(points[far][0] - first[0], points[far][1] - first[1])) {
        far = i;
      }
    }
    const head = Simplified(points.slice(0, far + 1), tolerance);
    return head.concat(Simplified(points.slice(far), tolerance).slice(1));
  }
  const keep = new Array(points.length).fill(false);
  keep[0] = keep[points.length - 1] = true;
  const stack = [[0, points.length - 1]];
  while (stack.length > 0) {
    const [from, to] = stack.pop();
    let far = -1, farthest = tolerance;
    for (let i = from + 1; i < to; ++i) {
      const d = SegmentDistance(points[i], points[from], points[to]);
      if (d > farthest) {
        far = i;
        farthest = d;
      }
    }
    if (far < 0) continue;
    keep[far] = true;
    stack.push([from, far], [far, to]);
  }
  return points.filter((_, i) => keep[i]);
}

function RingArea(ring) {
  let twice = 0;
  for (let i = 0; i < ring.length; ++i) {
    const [x0, y0] = ring[i], [x1, y1] = ring[(i + 1) % ring.length];
    twice += x0 * y1 - x1 * y0;
  }
  return Math.abs(twice) / 2;
}

// The states' rings: integers in units of 1/scale, without repeated points or the closing point,
// rings too small to show left out (the largest ring of a state always stays).
function StateRings(arcs, outlines) {
  const topology = {...atlas, transform: undefined,
                    arcs: arcs.map((arc) => Simplified(arc, outlines.tolerance))};
  const states = new Map();
  for (const feature of topojson.feature(topology, atlas.objects.states).features) {
    const polygons = feature.geometry.type === 'Polygon' ? [feature.geometry.coordinates]
                                                         : feature.geometry.coordinates;
    let rings = [];
    for (const polygon of polygons) {
      for (const ring of polygon) {
        const quantised = [];
        for (const [x, y] of ring) {
          const point = [Math.round(x * outlines.scale), Math.round(y * outlines.scale)];
          const previous = quantised[quantised.length - 1];
          if (!previous || previous[0] !== point[0] || previous[1] !== point[1]) {
            quantised.push(point);
          }
        }
        const [a, b] = [quantised[0], quantised[quantised.length - 1]];
        if (quantised.length > 1 && a[0] === b[0] && a[1] === b[1]) quantised.pop();
        if (quantised.length >= 3) rings.push(quantised);
      }
    }
    rings.sort((a, b) => RingArea(b) - RingArea(a));
    const smallest = outlines.smallestRing * outlines.scale * outlines.scale;
    rings = rings.filter((ring, i) => i === 0 || RingArea(ring) >= smallest);
    states.set(feature.properties.name, rings);
  }
  return states;
}

function Numbered(states, names) {
  return names.map((name) => {
    const rings = states.get(name);
    if (!rings) throw new Error(`us-atlas has no state named "${name}"`);
    return rings;
  });
}

function Source(comment, what) {
  return [
    `${comment} The fifty states' boundaries ${what}. Generated by tools/map/make_map.js`,
    `${comment} (target update_map): do not edit.`,
    `${comment} Source: the npm package us-atlas ${atlasVersion}, states-albers-10m.json: the U.S.`,
    `${comment} Census Bureau's cartographic boundary files, 2017 edition, projected to Albers USA`,
    `${comment} at 975 x 610 with Alaska and Hawaii as insets; read with topojson-client ${clientVersion}.`,
    `${comment} Licence: the boundary data is in the public domain (a work of the U.S. Government);`,
    `${comment} us-atlas is under the ISC licence, Copyright 2013-2019 Michael Bostock.`,
  ];
}

// The points as bytes, far fewer than two 16-bit numbers each: each point's steps from the one
// before, and the runs of points that an earlier ring already has (a border two states share),
// forwards or backwards, as the run's length and where it starts. Numbers are written 7 bits a
// byte, the lowest first, the top bit telling that more follow; signed ones as 2|n| or 2|n|-1.
function EncodedPoints(points, ringStarts) {
  const bytes = [];
  const put = (n) => {
    for (; n >= 128; n = Math.floor(n / 128)) bytes.push(n % 128 + 128);
    bytes.push(n);
  };
  const signed = (n) => (n >= 0 ? 2 * n : -2 * n - 1);
  const seen = new Map();  // "x,y" to the places it was written at
  const key = ([x, y]) => `${x},${y}`;
  const same = (a, b) => a[0] === b[0] && a[1] === b[1];
  let last = [0, 0];
  for (let r = 0; r + 1 < ringStarts.length; ++r) {
    const end = ringStarts[r + 1];
    for (let i = ringStarts[r]; i < end;) {
      let best = {length: 0, from: 0, backwards: false};
      for (const from of seen.get(key(points[i])) || []) {
        for (const backwards of [false, true]) {
          const step = backwards ? -1 : 1;
          let length = 0;
          while (i + length < end && from + step * length >= 0 && from + step * length < i &&
                 same(points[from + step * length], points[i + length])) {
            ++length;
          }
          if (length > best.length) best = {length, from, backwards};
        }
      }
      // A run of 3 or more: its length (odd), then how far back it starts and its direction.
      const taken = best.length >= 3 ? best.length : 1;
      if (taken > 1) {
        put(2 * taken + 1);
        put(2 * (i - best.from) + (best.backwards ? 1 : 0));
      } else {
        // A new point (even), then its steps across and down.
        put(2 * signed(points[i][0] - last[0]));
        put(signed(points[i][1] - last[1]));
      }
      for (let k = 0; k < taken; ++k) {
        if (!seen.has(key(points[i + k]))) seen.set(key(points[i + k]), []);
        seen.get(key(points[i + k])).push(i + k);
      }
      i += taken;
      last = points[i - 1];
    }
  }
  return bytes;
}

function OutlinesCpp(numbered) {
  const points = [], ringStarts = [], stateRings = [0];
  for (const rings of numbered) {
    for (const ring of rings) {
      ringStarts.push(points.length);
      points.push(...ring);
    }
    stateRings.push(ringStarts.length);
  }
  ringStarts.push(points.length);
  const encoded = EncodedPoints(points, ringStarts);
  const wrapped = (items, indent) => {
    const lines = [];
    let line = indent;
    for (const item of items) {
      if (line.length + item.length + 1 > 100) {
        lines.push(line.trimEnd());
        line = indent;
      }
      line += item + ' ';
    }
    lines.push(line.trimEnd());
    return lines.join('\n');
  };
  return [
    ...Source('//', 'for the maps of both editions'),
    `// Points in 1/${kOutlines.scale} of a map unit; borders simplified to ${kOutlines.tolerance} map units.`,
    '',
    '#include "states/state_outlines.h"',
    '',
    'namespace volandra {',
    'namespace {',
    '',
    '// clang-format off',
    `// The ${points.length} points, encoded as tools/map/make_map.js tells (EncodedPoints).`,
    `constexpr std::uint8_t kEncodedPoints[${encoded.length}] = {`,
    wrapped(encoded.map((n) => `${n},`), '    '),
    '};',
    '// Where each ring starts in the points, and the end of the last.',
    `constexpr std::uint16_t kRingStarts[${ringStarts.length}] = {`,
    wrapped(ringStarts.map((n) => `${n},`), '    '),
    '};',
    '// Where each state\'s rings start in kRingStarts, from state 1, and the end of the last.',
    `constexpr std::uint16_t kStateRings[${stateRings.length}] = {`,
    wrapped(stateRings.map((n) => `${n},`), '    '),
    '};',
    '// clang-format on',
    '',
    '}  // namespace',
    '',
    `const int kMapUnitsPerPoint = ${kOutlines.scale};`,
    `const std::size_t kOutlinePointCount = ${points.length};`,
    'const std::span<const std::uint8_t> kOutlineEncodedPoints = kEncodedPoints;',
    'const std::span<const std::uint16_t> kOutlineRingStarts = kRingStarts;',
    'const std::span<const std::uint16_t> kOutlineStateRings = kStateRings;',
    '',
    '}  // namespace volandra',
    '',
  ].join('\n');
}

function Main(namesFile, outDir) {
  const names = fs.readFileSync(namesFile, 'utf8').split('\n').filter((line) => line !== '');
  if (names.length !== 50) throw new Error(`${namesFile}: ${names.length} names, not 50`);
  const arcs = DecodedArcs(atlas);
  fs.writeFileSync(path.join(outDir, 'state_outlines_data.cpp'),
                   OutlinesCpp(Numbered(StateRings(arcs, kOutlines), names)));
}

if (process.argv.length !== 4) {
  console.error('usage: node make_map.js NAMES OUT_DIR');
  process.exit(2);
}
Main(process.argv[2], process.argv[3]);
