// Token reading straight from the stream buffer, with positions, so that a refusal can point at the offending place.
#include "beolvasas.h"

namespace {

const int VegeJel = std::streambuf::traits_type::eof();
const int MaxIdezett = 32;                        // bytes of a bad token, or digits of a bad value, shown in a refusal
const long long NagysagKorlat = 2147483648LL;     // past every int's magnitude: digits beyond it need not be added
const unsigned char Jelzo[] = {0xef, 0xbb, 0xbf}; // UTF-8 byte-order mark
const int JelzoHossz = 3;

// Bytes come from the buffer as 0..255, or VegeJel at the end of input.
bool ureshely(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool szamjegy(int c) { return c >= '0' && c <= '9'; }

// Only the counts guard the arrays, so a token is set up without clearing them.
struct TokenT {
  long long sor = 0;
  long long oszlop = 0;
  bool van = false;   // false at the end of input
  bool egesz = false; // an optional sign and at least one digit, nothing else
  bool negativ = false;
  long long nagysag = 0;   // absolute value, capped at NagysagKorlat so that it cannot overflow
  char szoveg[MaxIdezett]; // the token as written
  int szovegDb = 0;
  bool csonka = false;         // the token is longer than szoveg
  char szamjegyek[MaxIdezett]; // its digits without leading zeros, "0" for zero
  int szamjegyDb = 0;
  bool szamjegyCsonka = false; // more digits than szamjegyek holds
};

void szovegbe(TokenT& token, int c) {
  if (token.szovegDb < MaxIdezett) {
    token.szoveg[token.szovegDb] = static_cast<char>(c);
    ++token.szovegDb;
  } else {
    token.csonka = true;
  }
}

void szamjegyHozzaadasa(TokenT& token, int c) {
  if (token.nagysag > 0 || c != '0') {
    if (token.szamjegyDb < MaxIdezett) {
      token.szamjegyek[token.szamjegyDb] = static_cast<char>(c);
      ++token.szamjegyDb;
    } else {
      token.szamjegyCsonka = true;
    }
  }
  if (token.nagysag <= NagysagKorlat) {
    token.nagysag = token.nagysag * 10 + (c - '0');
  }
}

// The position is kept in locals through the loops, which run once a byte, and stored back once. A token is read
// as an optional sign, then digits, then whatever else it holds, which makes it no integer.
TokenT tokenOlvasasa(OlvasoT& olvaso) {
  std::streambuf& be = *olvaso.be;
  long long sor = olvaso.sor;
  long long sorKezdete = olvaso.sorKezdete;
  long long pozicio = olvaso.pozicio;
  const int jelzoDb = olvaso.jelzoDb;
  olvaso.jelzoDb = 0;
  int c = be.sgetc();
  // Bytes of a broken byte-order mark already opened the first token, so no white space comes before it.
  if (jelzoDb == 0) {
    while (ureshely(c)) {
      ++pozicio;
      if (c == '\n') {
        ++sor;
        sorKezdete = pozicio;
      }
      c = be.snextc();
    }
  }
  TokenT token;
  token.sor = sor;
  token.oszlop = pozicio - jelzoDb - sorKezdete + 1;
  token.van = jelzoDb > 0 || c != VegeJel;
  token.egesz = jelzoDb == 0;
  for (int k = 0; k < jelzoDb; ++k) {
    szovegbe(token, Jelzo[k]);
  }
  if (token.egesz && (c == '+' || c == '-')) {
    token.negativ = c == '-';
    szovegbe(token, c);
    ++pozicio;
    c = be.snextc();
  }
  const long long szamjegyekKezdete = pozicio;
  while (szamjegy(c)) {
    szamjegyHozzaadasa(token, c);
    szovegbe(token, c);
    ++pozicio;
    c = be.snextc();
  }
  token.egesz = token.egesz && pozicio > szamjegyekKezdete;
  while (c != VegeJel && !ureshely(c)) {
    token.egesz = false;
    szovegbe(token, c);
    ++pozicio;
    c = be.snextc();
  }
  token.negativ = token.negativ && token.nagysag > 0;
  if (token.szamjegyDb == 0) {
    token.szamjegyek[0] = '0';
    token.szamjegyDb = 1;
  }
  olvaso.sor = sor;
  olvaso.sorKezdete = sorKezdete;
  olvaso.pozicio = pozicio;
  return token;
}

// Quotes the token so that the refusal stays one printable line whatever bytes it holds.
void idezet(std::ostream& ki, const TokenT& token) {
  const char* const hex = "0123456789abcdef";
  for (int k = 0; k < token.szovegDb; ++k) {
    const unsigned char c = static_cast<unsigned char>(token.szoveg[k]);
    if (c > ' ' && c < 0x7f && c != '"' && c != '\\') {
      ki << static_cast<char>(c);
    } else {
      ki << "\\x" << hex[c >> 4] << hex[c & 0xf];
    }
  }
  if (token.csonka) {
    ki << "...";
  }
}

// Writes the value in plain decimal however the token spells it, so that a padded value can still be recognised.
void ertekKiirasa(std::ostream& ki, const TokenT& token) {
  if (token.negativ) {
    ki << '-';
  }
  ki.write(token.szamjegyek, token.szamjegyDb);
  if (token.szamjegyCsonka) {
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

OlvasoT olvasoKezdete(std::streambuf& be, const char* nev, std::ostream& hiba) {
  OlvasoT olvaso{&be, nev, &hiba, 1, 0, 0, 0};
  while (olvaso.jelzoDb < JelzoHossz && be.sgetc() == Jelzo[olvaso.jelzoDb]) {
    be.sbumpc();
    ++olvaso.jelzoDb;
    ++olvaso.pozicio;
  }
  if (olvaso.jelzoDb == JelzoHossz) {
    olvaso.jelzoDb = 0;
    olvaso.sorKezdete = olvaso.pozicio;
  }
  return olvaso;
}

bool ertekOlvasasa(OlvasoT& olvaso, const char* nev, int sorszam, int also, int felso, int& ertek) {
  const TokenT token = tokenOlvasasa(olvaso);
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
