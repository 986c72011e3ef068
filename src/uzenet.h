// What every message of the program shares: its "feladat: " prefix, names that cannot break the line, the reason.
#ifndef FELADAT_UZENET_H
#define FELADAT_UZENET_H

#include <ostream>

// Writes "feladat: ", which opens every message line, and returns hiba for the rest of the line.
std::ostream& uzenet(std::ostream& hiba);

// Writes a file or argument name as it is, UTF-8 included, unless it is empty or holds a control byte (below 0x20,
// or 0x7f): then as nevIdezese does, so that no name can split the message or send the terminal an ASCII control
// code.
std::ostream& nevKiirasa(std::ostream& ki, const char* nev);

// Writes nev in single quotes, with each control byte, each ' and each \ as \xNN: '' for the empty name.
std::ostream& nevIdezese(std::ostream& ki, const char* nev);

// Writes c as \xNN, with two lower-case hex digits.
void hexBajt(std::ostream& ki, unsigned char c);

// The reason of a failed library call: errno, or EIO when the call set none. Clear errno before the call.
int hibaOka();

#endif
