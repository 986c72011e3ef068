// The lint of the page's script, its browser tests and the page's speed script.
import js from '@eslint/js';
import globals from 'globals';

const regulak = {
  ...js.configs.recommended.rules,
  // Every unused parameter, such as one before a used one, unless its name starts with _ to say that it is unused.
  'no-unused-vars': ['error', { args: 'all', argsIgnorePattern: '^_', caughtErrors: 'all' }],
  'no-shadow': 'error',
  'no-undef': 'error',
  eqeqeq: 'error',
  'prefer-const': 'error',
};

// Paths are the repository's: the checks run this from its top, with -c, since the page's speed script lies outside
// web/.
export default [
  {
    // The page's modules, which the build joins into one classic script, since a module script does not run from
    // file://. They start the program that feladat.js defines.
    files: ['web/oldal/**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module',
      globals: { ...globals.browser, feladatProgramja: 'readonly' } },
    rules: regulak,
  },
  {
    // What serves the page in a worker or on its thread, which the build puts into feladat.js.
    files: ['web/munkas.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: { ...globals.browser, ...globals.worker } },
    rules: regulak,
  },
  {
    // What the program compiled to WebAssembly asks of the page's script, in emscripten's library form.
    files: ['web/konyvtar.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'script' },
    rules: regulak,
  },
  {
    // Node scripts, which hand functions to the page to run there, so both sets of names are defined.
    files: ['web/test/**/*.mjs', 'web/oldal/**/*.test.mjs', 'bench/**/*.mjs', 'web/eslint.config.mjs',
      'web/peldafutas.mjs', 'web/modulEllenorzes.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
    rules: regulak,
  },
];
