// C streams through stream buffers: reading with read errors told apart from the end of input, and writing.
#include "fajlpuffer.h"

#include "uzenet.h"

#include <cerrno>
#include <ios>
#include <system_error>

namespace {

// A space or a control byte may end a token; every byte of white space is one.
bool tokenVegeLehet(char c) { return static_cast<unsigned char>(c) <= ' '; }

} // namespace

FajlBemenetT::int_type FajlBemenetT::underflow() {
  int db = 0;
  if (!vege_) {
    // errno names the reason of a failed read, so none may be left from before.
    errno = 0;
    do {
      const int c = std::getc(fajl_);
      if (c == EOF) {
        vege_ = true;
        break;
      }
      puffer_[db++] = static_cast<char>(c);
    } while (db < MaxToltes && !tokenVegeLehet(puffer_[db - 1]));
  }
  // A read that failed after some bytes is told at the next call: those bytes end no token, so the reader asks for
  // more unless it has refused the token already.
  if (db == 0) {
    if (std::ferror(fajl_) != 0) {
      throw std::ios_base::failure("read error", std::error_code(hibaOka(), std::generic_category()));
    }
    return traits_type::eof();
  }
  setg(puffer_, puffer_, puffer_ + db);
  return traits_type::to_int_type(puffer_[0]);
}

FajlKimenetT::int_type FajlKimenetT::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  return std::fputc(c, fajl_) == EOF ? traits_type::eof() : c;
}

std::streamsize FajlKimenetT::xsputn(const char* szoveg, std::streamsize db) {
  return static_cast<std::streamsize>(std::fwrite(szoveg, 1, static_cast<std::size_t>(db), fajl_));
}

int FajlKimenetT::sync() { return std::fflush(fajl_) == 0 ? 0 : -1; }
