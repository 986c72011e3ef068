// Token reading with positions, so that a refusal can point at the offending place in the input.
#include "beolvasas.h"

namespace {

const int MaxIdezett = 32; // bytes of a bad token quoted in a refusal

bool ureshely(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool szamjegy(int c) { return c >= '0' && c <= '9'; }

// Returns the next byte, or -1 at the end of input, without consuming it.
int kovetkezo(OlvasoT& olvaso) {
  const std::istream::int_type c = olvaso.be->peek();
  return std::istream::traits_type::eq_int_type(c, std::istream::traits_type::eof())
             ? -1
             : static_cast<unsigned char>(std::istream::traits_type::to_char_type(c));
}

void lep(OlvasoT& olvaso, int c) {
  olvaso.be->get();
  if (c == '\n') {
    ++olvaso.sor;
    olvaso.oszlop = 1;
  } else {
    ++olvaso.oszlop;
  }
}

struct TokenT {
  long long sor;
  long long oszlop;
  bool van;   // false at the end of input
  bool egesz; // an optional sign and at least one digit, nothing else
  bool negativ;
  long long nagysag; // absolute value, capped just past the int range so that it cannot overflow
  char szoveg[MaxIdezett];
  int szovegDb;
  bool csonka; // the token is longer than szoveg
};

TokenT tokenOlvasasa(OlvasoT& olvaso) {
  int c = kovetkezo(olvaso);
  while (c != -1 && ureshely(c)) {
    lep(olvaso, c);
    c = kovetkezo(olvaso);
  }
  TokenT token{};
  token.sor = olvaso.sor;
  token.oszlop = olvaso.oszlop;
  token.van = c != -1;
  token.egesz = true;
  bool vanSzamjegy = false;
  while (c != -1 && !ureshely(c)) {
    if (szamjegy(c)) {
      vanSzamjegy = true;
      if (token.nagysag <= 2147483648LL) {
        token.nagysag = token.nagysag * 10 + (c - '0');
      }
    } else if (token.szovegDb == 0 && (c == '+' || c == '-')) {
      token.negativ = c == '-';
    } else {
      token.egesz = false;
    }
    if (token.szovegDb < MaxIdezett) {
      token.szoveg[token.szovegDb] = static_cast<char>(c);
      ++token.szovegDb;
    } else {
      token.csonka = true;
    }
    lep(olvaso, c);
    c = kovetkezo(olvaso);
  }
  token.egesz = token.egesz && vanSzamjegy;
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

// Starts the refusal line up to the value's name; the caller says what is wrong with it and ends the line.
std::ostream& elutasitas(OlvasoT& olvaso, const TokenT& token, const char* nev, int sorszam) {
  std::ostream& hiba = *olvaso.hiba;
  hiba << "feladat: -:" << token.sor << ':' << token.oszlop << ": " << nev;
  if (sorszam > 0) {
    hiba << " of sighting " << sorszam;
  }
  return hiba;
}

} // namespace

OlvasoT olvasoKezdete(std::istream& be, std::ostream& hiba) { return OlvasoT{&be, &hiba, 1, 1}; }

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
    idezet(elutasitas(olvaso, token, nev, sorszam) << " is ", token);
    *olvaso.hiba << ", expected " << also << " to " << felso << std::endl;
    return false;
  }
  ertek = static_cast<int>(szam);
  return true;
}
