// Stream buffers over C streams, for the program's input (standard input or a file it opened) and its output.
#ifndef FELADAT_FAJLPUFFER_H
#define FELADAT_FAJLPUFFER_H

#include <cstdio>
#include <streambuf>

// Reads fajl, which it neither opens nor closes, through the C stream's own buffering. It takes bytes up to and
// including the first space or control byte, or MaxToltes of them, at a time: the reader needs every byte of a token
// and the one that ends it anyway, and waiting for a byte beyond that would keep a report typed at a terminal or
// sent down a slow pipe from appearing as soon as its last value has arrived. A failed read throws
// std::ios_base::failure carrying errno's reason, or EIO's when the platform set none. Once the input has ended it
// is not read again, so a terminal needs one end-of-file only.
class FajlBemenetT : public std::streambuf {
public:
  static const int MaxToltes = 64;

  // cppcheck-suppress uninitMemberVar
  explicit FajlBemenetT(std::FILE* fajl) : fajl_(fajl) {}

protected:
  int_type underflow() override;

private:
  std::FILE* fajl_;
  bool vege_ = false;
  char puffer_[MaxToltes];
};

// Writes to fajl, which it neither opens nor closes, and flushes it when the stream is flushed; keeps nothing of its
// own. A failed write fails the stream, with errno as the C stream left it.
class FajlKimenetT : public std::streambuf {
public:
  explicit FajlKimenetT(std::FILE* fajl) : fajl_(fajl) {}

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* szoveg, std::streamsize db) override;
  int sync() override;

private:
  std::FILE* fajl_;
};

#endif
