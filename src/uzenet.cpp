// Message prefixes and safe names.
#include "uzenet.h"

#include <cerrno>

namespace {

// Takes an unsigned char because a plain char may be signed: the UTF-8 byte 0xc3 would then be
// -61, fall below 0x20 and pass for a control byte.
bool vezerlo(unsigned char c) { return c < 0x20 || c == 0x7f; }

} // namespace

std::ostream& uzenet(std::ostream& hiba) { return hiba << "feladat: "; }

std::ostream& nevKiirasa(std::ostream& ki, const char* nev) {
  bool idezni = nev[0] == '\0';
  for (const char* p = nev; *p != '\0'; ++p) {
    idezni = idezni || vezerlo(static_cast<unsigned char>(*p));
  }
  return idezni ? nevIdezese(ki, nev) : ki << nev;
}

std::ostream& nevIdezese(std::ostream& ki, const char* nev) {
  ki << '\'';
  for (const char* p = nev; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // Escaping the quote and the backslash leaves the closing quote as the only bare one and makes
    // each \x the start of an escape.
    if (vezerlo(c) || c == '\'' || c == '\\') {
      hexBajt(ki, c);
    } else {
      ki << *p;
    }
  }
  return ki << '\'';
}

void hexBajt(std::ostream& ki, unsigned char c) {
  const char* const hex = "0123456789abcdef";
  // Each half of the byte is an index from 0 to 15: a tab, 0x09, gives 0 and 9.
  ki << "\\x" << hex[c >> 4] << hex[c & 0xf];
}

int hibaOka() { return errno != 0 ? errno : EIO; }
