// The one place the page starts a worker: from a Blob of the script's own text kod, since Chromium starts no worker
// from a file opened from disk. Its Blob's address is let go once the worker has answered or failed.

// The worker of kod, which hands each message's data to uzenet and tells hiba(valaszolt) of an error, valaszolt
// whether it had answered before; a worker that fails before it answers was not let start. Gives null where the
// browser starts none at all.
export function munkasInditasa(kod, uzenet, hiba) {
  const url = URL.createObjectURL(new Blob([kod], { type: 'text/javascript' }));
  let munkas;
  try {
    munkas = new Worker(url);
  } catch {
    URL.revokeObjectURL(url);
    return null;
  }
  let valaszolt = false;
  munkas.addEventListener('message', ({ data }) => {
    if (!valaszolt) {
      valaszolt = true;
      URL.revokeObjectURL(url);
    }
    uzenet(data);
  });
  munkas.addEventListener('error', (e) => {
    e.preventDefault();
    URL.revokeObjectURL(url);
    hiba(valaszolt);
  });
  return munkas;
}
