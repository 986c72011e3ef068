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
    // The page's one classic script: a module script does not run from file://.
    files: ['web/oldal.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: { ...globals.browser, FeladatModul: 'readonly' } },
    rules: regulak,
  },
  {
    // Node scripts, which hand functions to the page to run there, so both sets of names are defined.
    files: ['web/test/**/*.mjs', 'bench/**/*.mjs', 'web/eslint.config.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
    rules: regulak,
  },
];
