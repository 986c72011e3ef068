// Reading a file descriptor with read(2). The program handles no signal, so no read is ever interrupted by one.
#include "fajlpuffer.h"

#include <cerrno>
#include <ios>
#include <system_error>
#include <unistd.h>

FajlPufferT::int_type FajlPufferT::underflow() {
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
