// A stream buffer over a C stream, for the program's input: standard input or a file it opened.
#ifndef FELADAT_FAJLPUFFER_H
#define FELADAT_FAJLPUFFER_H

#include <cstdio>
#include <streambuf>

// Reads fajl, which it neither opens nor closes, one byte at a time through the C stream's own buffering, which
// still reads the system's blocks: so it never asks for a byte beyond the one its reader looks at, and a report
// typed at a terminal or sent down a slow pipe appears as soon as its last value has arrived. A failed read throws
// std::ios_base::failure carrying errno's reason, or EIO's when the platform set none. Once the input has ended it
// is not read again, so a terminal needs one end-of-file only.
class FajlBemenetT : public std::streambuf {
public:
  explicit FajlBemenetT(std::FILE* fajl) : fajl_(fajl) {}

protected:
  int_type underflow() override;

private:
  std::FILE* fajl_;
  bool vege_ = false;
  char bajt_ = 0;
};

#endif
