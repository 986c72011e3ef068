// Stream buffers that fail on purpose, for tests of how the program answers a failing input or output.
#ifndef FELADAT_HIBAS_FOLYAM_H
#define FELADAT_HIBAS_FOLYAM_H

#include <cerrno>
#include <ios>
#include <streambuf>
#include <string>
#include <system_error>

// Takes the first elfogad bytes, then fails every write with errno set to hibaKod (0: leaves errno alone). A write
// that is taken sets errno to maradek when that is not 0, as a library call may do on success.
class HibasKimenetT : public std::streambuf {
public:
  HibasKimenetT(std::streamsize elfogad, int hibaKod, int maradek)
      : elfogad_(elfogad), hibaKod_(hibaKod), maradek_(maradek) {}

protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char betu = traits_type::to_char_type(c);
    return xsputn(&betu, 1) == 1 ? c : traits_type::eof();
  }

  std::streamsize xsputn(const char*, std::streamsize db) override {
    if (db <= elfogad_) {
      elfogad_ -= db;
      if (maradek_ != 0) {
        errno = maradek_;
      }
      return db;
    }
    if (hibaKod_ != 0) {
      errno = hibaKod_;
    }
    return 0;
  }

private:
  std::streamsize elfogad_;
  int hibaKod_;
  int maradek_;
};

// Gives the bytes of eleje, then fails the next read the way the standard file buffers do, with hibaKod as the
// system's reason.
class HibasBemenetT : public std::streambuf {
public:
  HibasBemenetT(const std::string& eleje, int hibaKod) : eleje_(eleje), hibaKod_(hibaKod) {
    setg(eleje_.data(), eleje_.data(), eleje_.data() + eleje_.size());
  }

protected:
  int_type underflow() override {
    throw std::ios_base::failure("read error", std::error_code(hibaKod_, std::generic_category()));
  }

private:
  std::string eleje_;
  int hibaKod_;
};

#endif
