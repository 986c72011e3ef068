// Token reading straight from the stream buffer, with positions, so that a refusal can point at the offending place.
#include "beolvasas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ios>

namespace {

const int VegeJel = std::streambuf::traits_type::eof();
const int MaxIdezett = 32;                        // bytes of a bad token, or digits of a bad value, shown in a refusal
const long long NagysagKorlat = 2147483648LL;     // past every int's magnitude: digits beyond it need not be added
const unsigned char Jelzo[] = {0xef, 0xbb, 0xbf}; // UTF-8 byte-order mark

// Bytes come from the buffer as 0..255, or VegeJel at the end of input.
bool ureshely(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool szamjegy(int c) { return c >= '0' && c <= '9'; }

// One token as read, with what a refusal shows of it. Its text and digits are kept as far as they fit; the lengths
// say how far that is.
struct TokenT {
  long long sor;
  long long oszlop;
  bool van;   // false at the end of input
  bool egesz; // an optional sign and at least one digit, nothing else
  bool negativ;
  long long nagysag;           // absolute value, capped at NagysagKorlat so that it cannot overflow
  long long hossz;             // bytes in the token
  long long szamjegyDb;        // its digits after any leading zeros
  char szoveg[MaxIdezett];     // its first bytes
  char szamjegyek[MaxIdezett]; // its first digits after any leading zeros
};

// Keeps byte c of the token, the one at offset k from its start, if it is among the first that are shown.
void jegyez(char* hova, long long k, int c) {
  if (k < MaxIdezett) {
    hova[k] = static_cast<char>(c);
  }
}

// Starts a new window when the last is used up: takes what the stream buffer holds, after making it hold something
// if it can. Returns false at the end of input. The window is only ever refilled once it is used up, so what it
// holds came from the stream buffer's current get area and can be put back there.
bool toltes(OlvasoT& olvaso) {
  olvaso.ablakKezdete += olvaso.vege;
  olvaso.eleje = 0;
  olvaso.vege = 0;
  if (std::streambuf::traits_type::eq_int_type(olvaso.be->sgetc(), VegeJel)) {
    return false;
  }
  // A buffer that shows nothing it holds still gives one byte at a time.
  const std::streamsize db = std::min<std::streamsize>(std::max<std::streamsize>(olvaso.be->in_avail(), 1), MaxAblak);
  olvaso.vege = static_cast<int>(olvaso.be->sgetn(olvaso.ablak, db));
  return true;
}

// The next byte, 0..255, or VegeJel at the end of input; it stays the next byte.
int kovetkezo(OlvasoT& olvaso) {
  return olvaso.eleje < olvaso.vege || toltes(olvaso) ? static_cast<unsigned char>(olvaso.ablak[olvaso.eleje])
                                                      : VegeJel;
}

long long pozicio(const OlvasoT& olvaso) { return olvaso.ablakKezdete + olvaso.eleje; }

// Takes the next byte as byte k of a byte-order mark, if it is that.
bool jelzoBajt(OlvasoT& olvaso, int k) {
  if (kovetkezo(olvaso) != Jelzo[k]) {
    return false;
  }
  ++olvaso.eleje;
  ++olvaso.jelzoDb;
  return true;
}

// Whether the eight bytes of the window from k on are all spaces, the usual padding, so that a run of them is passed
// in eights.
bool nyolcSzokoz(const char* ablak, int k) {
  std::uint64_t szo = 0;
  std::memcpy(&szo, &ablak[k], sizeof szo);
  return szo == 0x2020202020202020ULL;
}

// Skips white space. This loop alone runs once a byte of a long run of it, so it works on the window directly.
void ureshelyAtlepese(OlvasoT& olvaso) {
  while (kovetkezo(olvaso) != VegeJel) {
    const char* const ablak = olvaso.ablak;
    const int vege = olvaso.vege;
    int k = olvaso.eleje;
    while (k < vege) {
      if (vege - k >= 8 && nyolcSzokoz(ablak, k)) {
        k += 8;
        continue;
      }
      const unsigned char c = static_cast<unsigned char>(ablak[k]);
      if (!ureshely(c)) {
        break;
      }
      if (c == '\n') {
        ++olvaso.sor;
        olvaso.sorKezdete = olvaso.ablakKezdete + k + 1;
      }
      ++k;
    }
    olvaso.eleje = k;
    if (k < vege) {
      return;
    }
  }
}

// Keeps byte c, the next, in the text of the token that starts at offset kezdet, and moves past it; returns the byte
// after it.
int tokenBajt(OlvasoT& olvaso, TokenT& token, long long kezdet, int c) {
  jegyez(token.szoveg, pozicio(olvaso) - kezdet, c);
  ++olvaso.eleje;
  return kovetkezo(olvaso);
}

// A token is read as an optional sign, leading zeros, the other digits, then whatever else it holds, which makes it
// no integer.
void tokenOlvasasa(OlvasoT& olvaso, TokenT& token) {
  const int jelzoDb = olvaso.jelzoDb;
  olvaso.jelzoDb = 0;
  // Bytes of a broken byte-order mark already opened the first token, so no white space comes before it.
  if (jelzoDb == 0) {
    ureshelyAtlepese(olvaso);
  }
  const long long kezdet = pozicio(olvaso) - jelzoDb;
  token.sor = olvaso.sor;
  token.oszlop = kezdet - olvaso.sorKezdete + 1;
  token.negativ = false;
  token.nagysag = 0;
  std::memcpy(token.szoveg, Jelzo, static_cast<std::size_t>(jelzoDb));
  int c = kovetkezo(olvaso);
  token.van = jelzoDb > 0 || c != VegeJel;
  bool egesz = jelzoDb == 0;
  if (egesz && (c == '+' || c == '-')) {
    token.negativ = c == '-';
    c = tokenBajt(olvaso, token, kezdet, c);
  }
  const long long szamjegyekKezdete = pozicio(olvaso);
  while (c == '0') {
    c = tokenBajt(olvaso, token, kezdet, c);
  }
  const long long ertekesKezdete = pozicio(olvaso);
  while (szamjegy(c)) {
    jegyez(token.szamjegyek, pozicio(olvaso) - ertekesKezdete, c);
    if (token.nagysag <= NagysagKorlat) {
      token.nagysag = token.nagysag * 10 + (c - '0');
    }
    c = tokenBajt(olvaso, token, kezdet, c);
  }
  token.szamjegyDb = pozicio(olvaso) - ertekesKezdete;
  egesz = egesz && pozicio(olvaso) > szamjegyekKezdete && (c == VegeJel || ureshely(c));
  // Whatever else the token holds makes it no integer, and once a byte past what is quoted has been seen its refusal
  // is settled: an endless token, as from a device of zeros, is refused as soon as that.
  while (c != VegeJel && !ureshely(c) && pozicio(olvaso) - kezdet <= MaxIdezett) {
    c = tokenBajt(olvaso, token, kezdet, c);
  }
  token.hossz = pozicio(olvaso) - kezdet;
  token.egesz = egesz;
  token.negativ = token.negativ && token.nagysag > 0;
}

// Quotes the token so that the refusal stays one printable line whatever bytes it holds.
void idezet(std::ostream& ki, const TokenT& token) {
  const char* const hex = "0123456789abcdef";
  for (int k = 0; k < token.hossz && k < MaxIdezett; ++k) {
    const unsigned char c = static_cast<unsigned char>(token.szoveg[k]);
    if (c > ' ' && c < 0x7f && c != '"' && c != '\\') {
      ki << static_cast<char>(c);
    } else {
      ki << "\\x" << hex[c >> 4] << hex[c & 0xf];
    }
  }
  if (token.hossz > MaxIdezett) {
    ki << "...";
  }
}

// Writes the value in plain decimal however the token spells it, so that a padded value can still be recognised.
void ertekKiirasa(std::ostream& ki, const TokenT& token) {
  if (token.negativ) {
    ki << '-';
  }
  if (token.szamjegyDb == 0) {
    ki << '0';
  }
  ki.write(token.szamjegyek, token.szamjegyDb < MaxIdezett ? token.szamjegyDb : MaxIdezett);
  if (token.szamjegyDb > MaxIdezett) {
    ki << "...";
  }
}

// Starts the refusal line up to the value's name; the caller says what is wrong with it and ends the line.
std::ostream& elutasitas(OlvasoT& olvaso, const TokenT& token, const char* nev, int sorszam) {
  std::ostream& hiba = *olvaso.hiba;
  hiba << "feladat: " << olvaso.nev << ':' << token.sor << ':' << token.oszlop << ": " << nev;
  if (sorszam > 0) {
    hiba << " of sighting " << sorszam;
  }
  return hiba;
}

} // namespace

void olvasoKezdete(OlvasoT& olvaso, std::streambuf& be, const char* nev, std::ostream& hiba) {
  olvaso.be = &be;
  olvaso.nev = nev;
  olvaso.hiba = &hiba;
  olvaso.sor = 1;
  olvaso.sorKezdete = 0;
  olvaso.ablakKezdete = 0;
  olvaso.eleje = 0;
  olvaso.vege = 0;
  olvaso.jelzoDb = 0;
  if (jelzoBajt(olvaso, 0) && jelzoBajt(olvaso, 1) && jelzoBajt(olvaso, 2)) {
    olvaso.jelzoDb = 0;
    olvaso.sorKezdete = pozicio(olvaso);
  }
}

bool ertekOlvasasa(OlvasoT& olvaso, const char* nev, int sorszam, int also, int felso, int& ertek) {
  TokenT token;
  tokenOlvasasa(olvaso, token);
  if (!token.van) {
    elutasitas(olvaso, token, nev, sorszam) << " is missing: the input ends" << std::endl;
    return false;
  }
  if (!token.egesz) {
    idezet(elutasitas(olvaso, token, nev, sorszam) << " is \"", token);
    *olvaso.hiba << "\", expected a decimal integer" << std::endl;
    return false;
  }
  const long long szam = token.negativ ? -token.nagysag : token.nagysag;
  if (szam < also || szam > felso) {
    ertekKiirasa(elutasitas(olvaso, token, nev, sorszam) << " is ", token);
    *olvaso.hiba << ", expected " << also << " to " << felso << std::endl;
    return false;
  }
  ertek = static_cast<int>(szam);
  return true;
}

void olvasasVege(OlvasoT& olvaso) {
  for (int k = olvaso.vege - 1; k >= olvaso.eleje; --k) {
    olvaso.be->sputbackc(olvaso.ablak[k]);
  }
}
