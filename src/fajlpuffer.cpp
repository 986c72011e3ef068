// Reading and writing file descriptors with read(2) and write(2). The program handles no signal, so no call is
// ever interrupted by one.
#include "fajlpuffer.h"

#include <cerrno>
#include <ios>
#include <system_error>
#include <unistd.h>

FajlBemenetT::int_type FajlBemenetT::underflow() {
  if (vege_) {
    return traits_type::eof();
  }
  const ssize_t db = read(fd_, puffer_, sizeof puffer_);
  if (db < 0) {
    throw std::ios_base::failure("read error", std::error_code(errno, std::generic_category()));
  }
  if (db == 0) {
    vege_ = true;
    return traits_type::eof();
  }
  setg(puffer_, puffer_, puffer_ + db);
  return traits_type::to_int_type(puffer_[0]);
}

bool FajlKimenetT::kiurites() {
  const char* eleje = pbase();
  while (eleje < pptr()) {
    // write(2) may take fewer bytes than it was given, as into a full pipe; a descriptor that takes none has failed.
    const ssize_t db = write(fd_, eleje, static_cast<size_t>(pptr() - eleje));
    if (db <= 0) {
      return false;
    }
    eleje += db;
  }
  setp(puffer_, puffer_ + sizeof puffer_);
  return true;
}

FajlKimenetT::int_type FajlKimenetT::overflow(int_type c) {
  if (!kiurites()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int FajlKimenetT::sync() { return kiurites() ? 0 : -1; }
