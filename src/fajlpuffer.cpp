// Reading a C stream through a stream buffer, with read errors told apart from the end of input.
#include "fajlpuffer.h"

#include "uzenet.h"

#include <cerrno>
#include <ios>
#include <system_error>

FajlBemenetT::int_type FajlBemenetT::underflow() {
  if (vege_) {
    return traits_type::eof();
  }
  // errno names the reason of a failed read, so none may be left from before.
  errno = 0;
  const int c = std::getc(fajl_);
  if (c == EOF) {
    if (std::ferror(fajl_) != 0) {
      throw std::ios_base::failure("read error", std::error_code(hibaOka(), std::generic_category()));
    }
    vege_ = true;
    return traits_type::eof();
  }
  bajt_ = static_cast<char>(c);
  setg(&bajt_, &bajt_, &bajt_ + 1);
  return traits_type::to_int_type(bajt_);
}
