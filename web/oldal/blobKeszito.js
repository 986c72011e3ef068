// Blobs made of long texts away from the page's thread. Encoding 100 MB of text as UTF-8 for a Blob held
// Chromium's page up for 0.55 s, and handing the text to a worker in one message for 0.07 s; so a worker of its own
// makes them, given a long text in slices, one a task. Where no worker may start, the page makes them itself.
import { munkasInditasa } from './munkasIndito.js';

// Each message that the worker gets: a Blob's number, a piece of it, and whether it is the last. The worker keeps
// each piece as a Blob at once, so that no text waits in its memory.
const kod = `const gyujto = new Map();
onmessage = ({ data: [sorszam, resz, utolso] }) => {
  const reszek = gyujto.get(sorszam) ?? [];
  reszek.push(new Blob([resz]));
  gyujto.set(sorszam, reszek);
  if (utolso) {
    gyujto.delete(sorszam);
    postMessage([sorszam, new Blob(reszek)]);
  }
};`;

// So many UTF-16 code units of a text go in one message: copying 100 MB took Chromium's page 66 ms, so these about
// 1 ms.
const szeletHossz = 1 << 20;

let muhely = null; // the worker, or false where none may start
let szamlalo = 0;
const varok = new Map(); // each Blob asked for and not yet made, by its number: its pieces, and whom to give it

// The slices of a text, none of them cut between the two code units of a character.
export function szeletek(szoveg) {
  const lista = [];
  for (let eleje = 0; eleje < szoveg.length;) {
    let vege = Math.min(szoveg.length, eleje + szeletHossz);
    const utolso = szoveg.charCodeAt(vege - 1);
    vege += vege < szoveg.length && utolso >= 0xd800 && utolso <= 0xdbff ? 1 : 0;
    lista.push(szoveg.slice(eleje, vege));
    eleje = vege;
  }
  return lista;
}

function helyben() {
  muhely = false;
  for (const { reszek, kesz } of varok.values()) {
    kesz(new Blob(reszek));
  }
  varok.clear();
}

// A worker the page's policy does not let start fails before it answers: the page makes what it owed.
function inditas() {
  const sajat = munkasInditasa(kod, ([sorszam, blob]) => {
    varok.get(sorszam)?.kesz(blob);
    varok.delete(sorszam);
  }, () => {
    sajat.terminate();
    helyben();
  });
  muhely = sajat ?? false;
}

// The pieces of a Blob in messages, a long text's slices one a task, while the worker is still the one to make it.
async function kuldes(sorszam, reszek) {
  const uzenetek = reszek.flatMap((r) => (typeof r === 'string' ? szeletek(r) : [r]));
  for (let i = 0; i < uzenetek.length; ++i) {
    if (i > 0) {
      await new Promise((tovabb) => setTimeout(tovabb));
    }
    // A worker that failed meanwhile, where the policy lets none start, left the page to make the Blob.
    if (muhely === false || !varok.has(sorszam)) {
      return;
    }
    muhely.postMessage([sorszam, uzenetek[i], i === uzenetek.length - 1]);
  }
  if (uzenetek.length === 0) {
    muhely.postMessage([sorszam, '', true]);
  }
}

// The promise of a Blob of the pieces reszek, strings and Blobs or bytes, in their order.
export function blobKeszites(reszek) {
  if (muhely === null) {
    inditas();
  }
  if (muhely === false) {
    return Promise.resolve(new Blob(reszek));
  }
  szamlalo += 1;
  const sorszam = szamlalo;
  return new Promise((kesz) => {
    varok.set(sorszam, { reszek, kesz });
    kuldes(sorszam, reszek);
  });
}
