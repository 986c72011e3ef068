// Stream buffers that are awkward on purpose: ones that fail, and one that shows nothing ahead of what it gives.
#ifndef FELADAT_TESZTPUFFEREK_H
#define FELADAT_TESZTPUFFEREK_H

#include <cerrno>
#include <cstddef>
#include <ios>
#include <streambuf>
#include <string>
#include <system_error>

// Takes the first elfogad bytes, then fails every write with errno set to hibaKod (0: leaves errno alone).
class HibasKimenetT : public std::streambuf {
public:
  HibasKimenetT(std::streamsize elfogad, int hibaKod) : elfogad_(elfogad), hibaKod_(hibaKod) {}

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
};

// Gives the bytes of eleje, then fails the next read the way libstdc++'s file buffers do, with hibaKod as the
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

// Gives the bytes of szoveg one at a time with no buffer to show ahead, so that what it has given is exactly what
// its reader took.
class CseppenkentT : public std::streambuf {
public:
  explicit CseppenkentT(const std::string& szoveg) : szoveg_(szoveg) {}

  std::string maradek() const { return szoveg_.substr(hol_); }

protected:
  int_type underflow() override {
    return hol_ < szoveg_.size() ? traits_type::to_int_type(szoveg_[hol_]) : traits_type::eof();
  }

  int_type uflow() override {
    const int_type c = underflow();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      ++hol_;
    }
    return c;
  }

private:
  std::string szoveg_;
  std::size_t hol_ = 0;
};

#endif
