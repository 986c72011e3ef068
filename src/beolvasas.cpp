// Token reading straight from the stream buffer, a byte at a time, with the line and column of the next byte, so
// that a refusal can point at the offending place.
#include "beolvasas.h"

#include "uzenet.h"

#include <cstring>

namespace {

const int VegeJel = std::streambuf::traits_type::eof();
const int MaxIdezett = 32;                    // bytes of a bad token, or digits of a bad value, shown in a refusal
const long long NagysagKorlat = 2147483648LL; // past every int's magnitude: digits beyond it need not be added

// The byte-order marks that may open the input. They differ in their first byte, so at most one can.
struct JelzoT {
  const char* bajtok;
  bool olvashato;      // UTF-8's is skipped; after UTF-16's, in either byte order, every byte is another character's
  const char* kodolas; // the text's encoding under the label that browsers' TextDecoder takes
};
const JelzoT Jelzok[] = {
    {"\xef\xbb\xbf", true, "utf-8"}, {"\xff\xfe", false, "utf-16le"}, {"\xfe\xff", false, "utf-16be"}};

// Bytes come from the buffer as 0..255, or VegeJel at the end of input.
bool ureshely(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool szamjegy(int c) { return c >= '0' && c <= '9'; }

// One token as read, with what a refusal shows of it. Its text and digits are kept as far as they fit; the lengths
// say how far that is.
struct TokenT {
  HelyT hely;
  bool van;   // false at the end of input
  bool egesz; // an optional sign and at least one digit, nothing else
  bool negativ;
  long long nagysag;           // absolute value, capped at NagysagKorlat so that it cannot overflow
  long long hossz;             // bytes in the token as read, one more than taken when it goes on unread
  long long szamjegyDb;        // its digits after any leading zeros
  char szoveg[MaxIdezett];     // its first bytes
  char szamjegyek[MaxIdezett]; // its first digits after any leading zeros
};

// Keeps byte c at offset k, if it is among the first that are shown: as many as hova holds.
template <std::size_t Meret> void jegyez(char (&hova)[Meret], long long k, int c) {
  if (k < static_cast<long long>(Meret)) {
    hova[k] = static_cast<char>(c);
  }
}

// Takes the next byte, c, and returns the one after it, which stays the next.
int lepes(OlvasoT& olvaso, int c) {
  if (c == '\n') {
    ++olvaso.hely.sor;
    olvaso.hely.oszlop = 1;
  } else {
    ++olvaso.hely.oszlop;
  }
  ++olvaso.hely.eltolas;
  return olvaso.be->snextc();
}

// Skips white space and returns the byte after it, which stays the next.
int ureshelyAtlepese(OlvasoT& olvaso) {
  int c = olvaso.be->sgetc();
  while (ureshely(c)) {
    c = lepes(olvaso, c);
  }
  return c;
}

// Keeps byte c, the next, in the token's text and takes it; returns the byte after it.
int tokenBajt(OlvasoT& olvaso, TokenT& token, int c) {
  jegyez(token.szoveg, token.hossz, c);
  ++token.hossz;
  return lepes(olvaso, c);
}

// A token is read as an optional sign, leading zeros, the other digits, then whatever else it holds, which makes it
// no integer.
void tokenOlvasasa(OlvasoT& olvaso, TokenT& token) {
  const int jelzoDb = olvaso.jelzoDb;
  olvaso.jelzoDb = 0;
  // Bytes of a broken byte-order mark already opened the first token, so no white space comes before it.
  int c = jelzoDb == 0 ? ureshelyAtlepese(olvaso) : olvaso.be->sgetc();
  token.hely = olvaso.hely;
  token.hely.oszlop -= jelzoDb;
  token.hely.eltolas -= jelzoDb;
  token.negativ = false;
  token.nagysag = 0;
  token.hossz = jelzoDb;
  std::memcpy(token.szoveg, olvaso.jelzo, static_cast<std::size_t>(jelzoDb));
  token.van = jelzoDb > 0 || c != VegeJel;
  bool egesz = jelzoDb == 0;
  if (egesz && (c == '+' || c == '-')) {
    token.negativ = c == '-';
    c = tokenBajt(olvaso, token, c);
  }
  const long long szamjegyekKezdete = token.hossz;
  while (c == '0') {
    c = tokenBajt(olvaso, token, c);
  }
  const long long ertekesKezdete = token.hossz;
  while (szamjegy(c)) {
    jegyez(token.szamjegyek, token.hossz - ertekesKezdete, c);
    if (token.nagysag <= NagysagKorlat) {
      token.nagysag = token.nagysag * 10 + (c - '0');
    }
    c = tokenBajt(olvaso, token, c);
  }
  token.szamjegyDb = token.hossz - ertekesKezdete;
  egesz = egesz && token.hossz > szamjegyekKezdete && (c == VegeJel || ureshely(c));
  // Whatever else the token holds makes it no integer, and once a byte past what is quoted has been looked at its
  // refusal is settled: an endless token, as from a device of zeros, is refused as soon as that, and one on a pipe
  // that stays open as soon as that byte has come. The byte is counted, so the quote says there is more, but left.
  while (c != VegeJel && !ureshely(c) && token.hossz < MaxIdezett) {
    c = tokenBajt(olvaso, token, c);
  }
  if (c != VegeJel && !ureshely(c)) {
    ++token.hossz;
  }
  token.egesz = egesz;
  token.negativ = token.negativ && token.nagysag > 0;
}

// Quotes the token so that the refusal stays one printable line whatever bytes it holds.
void idezet(std::ostream& ki, const TokenT& token) {
  const long long megvan = sizeof token.szoveg;
  for (int k = 0; k < token.hossz && k < megvan; ++k) {
    const unsigned char c = static_cast<unsigned char>(token.szoveg[k]);
    if (c > ' ' && c < 0x7f && c != '"' && c != '\\') {
      ki << static_cast<char>(c);
    } else {
      hexBajt(ki, c);
    }
  }
  if (token.hossz > megvan) {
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
  const long long megvan = sizeof token.szamjegyek;
  ki.write(token.szamjegyek, static_cast<std::streamsize>(token.szamjegyDb < megvan ? token.szamjegyDb : megvan));
  if (token.szamjegyDb > megvan) {
    ki << "...";
  }
}

// Starts a message about hossz bytes of the input at hely, "feladat: NAME:LINE:COLUMN: ", and keeps what it names.
std::ostream& helyUzenet(OlvasoT& olvaso, HelyT hely, long long hossz) {
  olvaso.jelzettHely = hely;
  olvaso.jelzettHossz = hossz;
  return nevKiirasa(uzenet(*olvaso.hiba), olvaso.nev) << ':' << hely.sor << ':' << hely.oszlop << ": ";
}

// Starts the refusal line up to the value's name; the caller says what is wrong with it and ends the line.
std::ostream& elutasitas(OlvasoT& olvaso, const TokenT& token, const char* nev, int sorszam) {
  std::ostream& hiba = helyUzenet(olvaso, token.hely, token.hossz) << nev;
  if (sorszam > 0) {
    hiba << " of sighting " << sorszam;
  }
  return hiba;
}

// Takes the bytes of the byte-order mark jelzo that open the input, which its first byte does. Returns false when the
// whole mark is there and says the text cannot be read; when only part of it is, those bytes open the first token.
bool jelzoOlvasasa(OlvasoT& olvaso, const JelzoT& jelzo) {
  olvaso.jelzo = jelzo.bajtok;
  const int hossz = static_cast<int>(std::strlen(jelzo.bajtok));
  // The first byte is known to match. Each later one is looked at only once the one before it is taken, so a whole
  // mark is known without waiting for the byte after it.
  do {
    olvaso.be->sbumpc();
    ++olvaso.hely.oszlop;
    ++olvaso.hely.eltolas;
    ++olvaso.jelzoDb;
  } while (olvaso.jelzoDb < hossz && olvaso.be->sgetc() == static_cast<unsigned char>(jelzo.bajtok[olvaso.jelzoDb]));
  if (olvaso.jelzoDb < hossz) {
    return true;
  }
  if (!jelzo.olvashato) {
    olvaso.elutasitottKodolas = jelzo.kodolas;
    helyUzenet(olvaso, HelyT{1, 1, 0}, hossz) << "the input is UTF-16 text; write it as ASCII or UTF-8" << std::endl;
    return false;
  }
  olvaso.jelzoDb = 0;
  olvaso.hely.oszlop = 1;
  return true;
}

} // namespace

bool olvasoKezdete(OlvasoT& olvaso, std::streambuf& be, const char* nev, std::ostream& hiba) {
  olvaso.be = &be;
  olvaso.nev = nev;
  olvaso.hiba = &hiba;
  olvaso.hely = HelyT{1, 1, 0};
  olvaso.jelzettHely = HelyT{0, 0, 0};
  olvaso.jelzettHossz = 0;
  olvaso.jelzo = "";
  olvaso.jelzoDb = 0;
  olvaso.elutasitottKodolas = nullptr;
  const int c = be.sgetc();
  for (const JelzoT& jelzo : Jelzok) {
    // cppcheck-suppress useStlAlgorithm
    if (c == static_cast<unsigned char>(jelzo.bajtok[0])) {
      return jelzoOlvasasa(olvaso, jelzo);
    }
  }
  return true;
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

void maradekVizsgalata(OlvasoT& olvaso, int N) {
  if (ureshelyAtlepese(olvaso) != VegeJel) {
    helyUzenet(olvaso, olvaso.hely, 1) << "warning: data after the last sighting is ignored (the header says N = " << N
                                       << ')' << std::endl;
  }
}
