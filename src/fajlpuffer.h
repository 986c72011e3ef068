// A stream buffer that reads a file descriptor, for standard input and the input file alike.
#ifndef FELADAT_FAJLPUFFER_H
#define FELADAT_FAJLPUFFER_H

#include <streambuf>

// Reads fd, which it neither opens nor closes, through storage of its own, so reading takes no heap. A failed read
// throws std::ios_base::failure carrying the system's reason, as the standard file buffers do; once the input has
// ended it is not read again, so a terminal needs one end-of-file only.
class FajlPufferT : public std::streambuf {
public:
  explicit FajlPufferT(int fd) : fd_(fd) {}

protected:
  int_type underflow() override;

private:
  int fd_;
  bool vege_ = false;
  char puffer_[1 << 16] = {};
};

#endif
