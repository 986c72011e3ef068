// Stream buffers over file descriptors, for the program's input and its two output streams.
#ifndef FELADAT_FAJLPUFFER_H
#define FELADAT_FAJLPUFFER_H

#include <streambuf>

// Reads fd, which it neither opens nor closes, through storage of its own, so reading takes no heap. A failed read
// throws std::ios_base::failure carrying the system's reason, as libstdc++'s file buffers do; once the input has
// ended it is not read again, so a terminal needs one end-of-file only.
class FajlBemenetT : public std::streambuf {
public:
  // The storage is left as it is: clearing it would cost more than a whole run, and only what read(2) fills is read.
  // cppcheck-suppress uninitMemberVar
  explicit FajlBemenetT(int fd) : fd_(fd) {}

protected:
  int_type underflow() override;

private:
  int fd_;
  bool vege_ = false;
  char puffer_[1 << 16];
};

// Writes to fd, which it neither opens nor closes, through storage of its own, handing the bytes to write(2) when
// the stream is flushed or the storage is full, and nowhere else: what is not flushed is not written. A failed
// write(2) fails the stream with errno left as the system set it.
class FajlKimenetT : public std::streambuf {
public:
  explicit FajlKimenetT(int fd) : fd_(fd) { setp(puffer_, puffer_ + sizeof puffer_); }

protected:
  int_type overflow(int_type c) override;
  int sync() override;

private:
  bool kiurites(); // writes out what the storage holds; false when write(2) fails
  int fd_;
  char puffer_[1 << 12];
};

#endif
