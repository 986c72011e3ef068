// The plain-JavaScript peer that bench/web loads beside the page: the report of a data set within the program's
// limits, worked out the straightforward way, with no check of the input and nothing drawn. It is no part of the
// page; it shows what a page that only computes the report pays. jelentes is handed to the browser as its own text,
// so it uses nothing from outside itself.
export function jelentes(szoveg) {
  const szamok = szoveg.trim().split(/\s+/).map(Number);
  const [N, T, H, kozpontNo, kozpontEa] = szamok;
  const tav = (no1, ea1, no2, ea2) => {
    const ea = Math.abs(ea1 - ea2);
    return Math.abs(no1 - no2) + Math.min(ea, 360 - ea);
  };
  const m = [];
  for (let i = 0; i < N; ++i) {
    const [nap, no, ea, madar] = szamok.slice(5 + 4 * i, 9 + 4 * i);
    m.push({ nap, no, ea, madar });
  }

  let ismetelt = '-1 -1';
  for (let i = 0; i < N && ismetelt === '-1 -1'; ++i) {
    for (let j = i + 1; j < N; ++j) {
      if (m[i].nap === m[j].nap && m[i].no === m[j].no && m[i].ea === m[j].ea) {
        ismetelt = `${m[i].no} ${m[i].ea}`;
        break;
      }
    }
  }

  const kozeli = [];
  m.forEach((s, i) => {
    if (s.nap > 150 && s.nap <= 242 && tav(kozpontNo, kozpontEa, s.no, s.ea) < T) {
      kozeli.push(i + 1);
    }
  });

  // A period starting on day s holds the sightings of days s to s + H - 1; a later start wins only on a day that
  // has a sighting and by more sightings.
  const idoszakban = (s) => m.filter((x) => x.nap >= s && x.nap <= s + H - 1).length;
  const napon = new Set(m.map((x) => x.nap));
  let kezdet = 1;
  let legtobb = idoszakban(1);
  for (let s = 2; s <= 365; ++s) {
    if (napon.has(s) && idoszakban(s) > legtobb) {
      kezdet = s;
      legtobb = idoszakban(s);
    }
  }

  // The first pair, in input order, at the greatest distance.
  let par = null;
  for (let i = 0; i < N; ++i) {
    for (let j = i + 1; j < N; ++j) {
      const d = tav(m[i].no, m[i].ea, m[j].no, m[j].ea);
      if (par === null || d > par.d) {
        par = { d, i, j };
      }
    }
  }

  const madarak = [...new Set(m.map((x) => x.madar))].filter((b) => b >= 1 && b <= 100).sort((a, b) => a - b);
  const lista = (elemek) => [elemek.length, ...elemek].join(' ');
  return ['#', ismetelt, '#', lista(kozeli), '#', String(kezdet), '#',
    `${m[par.i].no} ${m[par.i].ea} ${m[par.j].no} ${m[par.j].ea}`, '#', lista(madarak)].map((s) => `${s}\n`).join('');
}
