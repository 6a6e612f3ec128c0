#!/usr/bin/env node
// Computes the retrograde periods of Mercury to Saturn, 1900-2050, and writes
// them as src/vedic/retrograde_table.cpp.
//
// A station is a sign change of the daily motion of the geocentric apparent
// longitude (light time and aberration applied), measured on the ecliptic from
// the mean equinox of date. Nutation is left out on purpose: it moves the
// equinox, not the planet, and its fortnightly and half-yearly swings, though
// a fraction of an arcsecond, shift a slow planet's station by up to half an
// hour. The motion is sampled daily, each sign change is bisected to well
// under a second, and the moment is rounded to the nearest minute of universal
// time (the engine's own delta T model converts from terrestrial time).
//
// Usage: node tools/stations/generate.js [OUTPUT]   (stdout without OUTPUT)

'use strict';

const fs = require('fs');
const path = require('path');
const Astronomy = require('astronomy-engine');

const PLANETS = ['Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
const FIRST_YEAR = 1900;
const LAST_YEAR = 2050;
const DAY_MS = 86400000;

// Long enough before 1900 that a period already running on 1 January 1900
// shows its station retrograde (and is dropped), and late enough that a
// period starting in December 2050 finds its station direct in 2051.
const SCAN_FROM = Date.UTC(FIRST_YEAR - 1, 6, 1);
const SCAN_TO = Date.UTC(LAST_YEAR + 2, 0, 1);

// Half width of the central difference, in days: far below the width of any
// station, far above the rounding noise of the longitudes.
const HALF_STEP_DAYS = 0.05;

function longitude(body, ms) {
    const vec = Astronomy.GeoVector(body, new Date(ms), true);
    const trueLongitude = Astronomy.Ecliptic(vec).elon;
    return trueLongitude - Astronomy.e_tilt(vec.t).dpsi / 3600;
}

// Degrees per day; wraps the difference so a crossing of 0 Aries is harmless.
function motion(body, ms) {
    const h = HALF_STEP_DAYS * DAY_MS;
    let d = longitude(body, ms + h) - longitude(body, ms - h);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d / (2 * HALF_STEP_DAYS);
}

// Narrows a bracket [lo, hi] whose ends have motions of opposite sign.
function refine(body, lo, hi) {
    const loSign = Math.sign(motion(body, lo));
    while (hi - lo > 100) {
        const mid = (lo + hi) / 2;
        if (Math.sign(motion(body, mid)) === loSign) lo = mid;
        else hi = mid;
    }
    return Math.round((lo + hi) / 2 / 60000) * 60000;
}

function stations(body) {
    const found = [];
    let prevMs = SCAN_FROM;
    let prev = motion(body, prevMs);
    for (let ms = SCAN_FROM + DAY_MS; ms <= SCAN_TO; ms += DAY_MS) {
        const cur = motion(body, ms);
        if ((prev < 0) !== (cur < 0)) {
            found.push({ retrograde: cur < 0, ms: refine(body, prevMs, ms) });
        }
        prevMs = ms;
        prev = cur;
    }
    return found;
}

function periods(body) {
    const list = stations(body);
    const out = [];
    for (let i = 0; i < list.length; i++) {
        const s = list[i];
        if (!s.retrograde) continue;
        const year = new Date(s.ms).getUTCFullYear();
        if (year < FIRST_YEAR || year > LAST_YEAR) continue;
        const e = list[i + 1];
        if (!e || e.retrograde) throw new Error(`${body}: no station direct after ${new Date(s.ms).toISOString()}`);
        out.push([s.ms, e.ms]);
    }
    return out;
}

function civil(ms) {
    const d = new Date(ms);
    return `{${d.getUTCFullYear()}, ${d.getUTCMonth() + 1}, ${d.getUTCDate()}, ${d.getUTCHours()}, ${d.getUTCMinutes()}}`;
}

function engineVersion() {
    const dir = path.dirname(require.resolve('astronomy-engine'));
    return JSON.parse(fs.readFileSync(path.join(dir, 'package.json'), 'utf8')).version;
}

function render() {
    const lines = [];
    lines.push('// GENERATED FILE - do not edit by hand.');
    lines.push('// Made by: npm ci --prefix tools/stations && node tools/stations/generate.js src/vedic/retrograde_table.cpp');
    lines.push(`// astronomy-engine ${engineVersion()}; stations of the geocentric apparent longitude`);
    lines.push('// from the mean equinox of date, universal time rounded to the minute.');
    lines.push('// Each row: {station retrograde}, {station direct} as {year, month, day, hour, minute}.');
    lines.push('#include "vedic/retrogrades.h"');
    lines.push('');
    lines.push('#include <array>');
    lines.push('');
    lines.push('namespace marsline {');
    lines.push('namespace {');
    const names = [];
    for (const planet of PLANETS) {
        const rows = periods(Astronomy.Body[planet]);
        const name = `k${planet}Periods`;
        names.push(name);
        lines.push('');
        lines.push(`constexpr std::array<RetrogradePeriod, ${rows.length}> ${name} = {{`);
        for (const [s, e] of rows) lines.push(`    {${civil(s)}, ${civil(e)}},`);
        lines.push('}};');
        process.stderr.write(`${planet}: ${rows.length} periods\n`);
    }
    lines.push('');
    lines.push('}  // namespace');
    lines.push('');
    lines.push('std::span<const RetrogradePeriod> RetrogradePeriods(int planet) {');
    lines.push('    switch (planet) {');
    names.forEach((name, i) => lines.push(`    case ${i}: return ${name};`));
    lines.push('    default: return {};');
    lines.push('    }');
    lines.push('}');
    lines.push('');
    lines.push('}  // namespace marsline');
    return lines.join('\n') + '\n';
}

const text = render();
if (process.argv[2]) fs.writeFileSync(process.argv[2], text);
else process.stdout.write(text);
