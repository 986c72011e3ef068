// The record a run of the program hands the page, as web/belepes.cpp writes it in JSON under the names it has in
// C++. Types alone: the modules that read the record name them, the static checks hold those modules to them, and
// web/test/rekord.test.mjs holds the program's own records to them, so a key renamed on either side is found.

/**
 * The place a refusal or the warning names.
 * @typedef {object} HelyT
 * @property {number} sor line, from 1
 * @property {number} oszlop byte column, from 1
 * @property {number} eltolas byte offset into the input, from 0
 * @property {number} hossz bytes of the input from there that the reader took or looked at
 */

/**
 * @typedef {object} KoordinataT
 * @property {number} No north, a plain linear axis
 * @property {number} Ea east, circular with a period of KeletKor
 */

/**
 * @typedef {object} MegfigyelesT
 * @property {number} nap
 * @property {KoordinataT} koordinata
 * @property {number} madar
 * @property {{ tav: number, melyik: number }} legtavolabb the farthest later sighting, melyik, tav away; tav -1
 *   for the last sighting
 */

/**
 * What the record of every run holds: the place its message names, null when it wrote none, and the byte order of
 * UTF-16 text it refused, null for any other input.
 * @typedef {object} AlapRekordT
 * @property {HelyT | null} hely
 * @property {'utf-16le' | 'utf-16be' | null} kodolas
 */

/**
 * The record of a run that wrote its report: the data set, its sightings numbered from 1 (element 0 is null), and
 * the answers' results by sighting number; with the rules of the data that the page draws and words them by.
 * @typedef {AlapRekordT & {
 *   N: number, T: number, H: number, kozpont: KoordinataT,
 *   megfigyelesek: [null, ...MegfigyelesT[]],
 *   napok: number[], nyariKozeli: number[], maxIdoszamKezdete: number, madarakSzurt: number[],
 *   ismeteltSorszam: number, legtavolabbi: number, idoszakVege: number,
 *   MaxNap: number, KeletKor: number, NyarEleje: number, NyarVege: number, SzakaszSorai: number,
 * }} FutasT
 */

export {};
