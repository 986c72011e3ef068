// The text area's own undo, counted, in node: what it has to undo and redo after the person's edits, and the text
// the page's Redo brings back.
import assert from 'node:assert/strict';
import { mock, test } from 'node:test';
import { dobozAlapja, dobozLegujabb, dobozLepese, dobozLepne } from './doboz.js';

// Each case: the text the page put there, the edits as [input type, text after, typed text before], and then
// whether the text area has a step to undo and to redo, and the text the page's Redo would bring back.
const esetek = {
  'nothing typed since the page put its text': { alap: 'a', lepesek: [], vissza: false, elore: false, legujabb: null },
  'two keys typed': { alap: '', lepesek: [['insertText', 'a', ''], ['insertText', 'ab', 'a']], vissza: true,
    elore: false, legujabb: null },
  'a key typed and undone, back to the page\'s text': { alap: '',
    lepesek: [['insertText', 'a', ''], ['historyUndo', '', 'a']], vissza: false, elore: true, legujabb: 'a' },
  'two keys undone in one step of the text area\'s, back to the page\'s text': { alap: 'x',
    lepesek: [['insertText', 'xa', 'x'], ['insertText', 'xab', 'xa'], ['historyUndo', 'x', 'xab']], vissza: false,
    elore: true, legujabb: 'xab' },
  'two keys typed, one undone': { alap: '',
    lepesek: [['insertText', 'a', ''], ['insertText', 'ab', 'a'], ['historyUndo', 'a', 'ab']], vissza: true,
    elore: true, legujabb: 'ab' },
  'two undone: the text before the first undo is kept': { alap: '',
    lepesek: [['insertText', 'a', ''], ['insertText', 'ab', 'a'], ['historyUndo', 'a', 'ab'], ['historyUndo', '', 'a']],
    vissza: false, elore: true, legujabb: 'ab' },
  'undone and redone': { alap: '',
    lepesek: [['insertText', 'a', ''], ['historyUndo', '', 'a'], ['historyRedo', 'a', '']], vissza: true,
    elore: false, legujabb: null },
  'undone, then a key typed: nothing to redo': { alap: '',
    lepesek: [['insertText', 'a', ''], ['historyUndo', '', 'a'], ['insertText', 'b', '']], vissza: true,
    elore: false, legujabb: null },
  'a paste over the page\'s text': { alap: 'x', lepesek: [['insertFromPaste', 'y', 'x']], vissza: true,
    elore: false, legujabb: null },
};

test('the text area\'s steps after the person\'s edits', async (t) => {
  mock.timers.enable({ apis: ['setTimeout'] });
  try {
    for (const [nev, { alap, lepesek, vissza, elore, legujabb }] of Object.entries(esetek)) {
      await t.test(nev, () => {
        dobozAlapja(alap);
        for (const [tipus, szoveg, elozo] of lepesek) {
          dobozLepese(tipus, szoveg, elozo);
        }
        assert.equal(dobozLegujabb(), legujabb, 'the text the page\'s Redo brings back');
        assert.equal(dobozLepne('vissza', () => {}), vissza, 'a step to undo');
        assert.equal(dobozLepne('elore', () => {}), elore, 'a step to redo');
        mock.timers.tick(1000);
      });
    }
  } finally {
    mock.timers.reset();
  }
});

test('a key that asks for a step: the page steps unless the text area\'s own step follows within 250 ms', async (t) => {
  mock.timers.enable({ apis: ['setTimeout'] });
  try {
    for (const [nev, tett, lepett] of [
      ['no step came of the key', () => {}, 1],
      ['the text area took its step', () => dobozLepese('historyUndo', 'a', 'ab'), 0],
    ]) {
      await t.test(nev, () => {
        dobozAlapja('');
        dobozLepese('insertText', 'a', '');
        dobozLepese('insertText', 'ab', 'a');
        let lapLepett = 0;
        assert.equal(dobozLepne('vissza', () => ++lapLepett), true);
        mock.timers.tick(100);
        tett();
        mock.timers.tick(149);
        assert.equal(lapLepett, 0, 'the page stepped before 250 ms');
        mock.timers.tick(1);
        assert.equal(lapLepett, lepett);
      });
    }
  } finally {
    mock.timers.reset();
  }
});
