// What the program asks of the page's script while it runs: its input's next bytes, which the script that starts
// the program gives as bemenetOlvasasa on the module's object (munkas.js).
/* global mergeInto, LibraryManager, Module */
mergeInto(LibraryManager.library, {
  bemenetOlvasasa: function (hova, meret) {
    return Module.bemenetOlvasasa(hova, meret);
  },
});
