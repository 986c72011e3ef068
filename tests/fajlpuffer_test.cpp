// Tests of the stream buffers over C streams: what they give and take, where input ends, how a failure shows.
#include "fajlpuffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ios>
#include <ostream>
#include <string>

namespace {

TEST(FajlBemenet, EndOfInputIsFinal) {
  // A file that grows after its end was read, as a terminal goes on after an end-of-file.
  std::FILE* const fajl = std::tmpfile();
  ASSERT_NE(fajl, nullptr);
  ASSERT_EQ(std::fputs("ab", fajl), 1);
  std::rewind(fajl);
  FajlBemenetT puffer(fajl);
  EXPECT_EQ(puffer.sgetc(), 'a');
  EXPECT_EQ(puffer.sbumpc(), 'a');
  EXPECT_EQ(puffer.sbumpc(), 'b');
  EXPECT_EQ(puffer.sgetc(), std::streambuf::traits_type::eof());
  // Written where the next read would start, so that a buffer that reads again would find it.
  ASSERT_EQ(std::fputc('c', fajl), 'c');
  ASSERT_EQ(std::fseek(fajl, 2, SEEK_SET), 0);
  EXPECT_EQ(puffer.sgetc(), std::streambuf::traits_type::eof());
  std::fclose(fajl);
}

// What a terminal or a pipe has not sent yet must not be waited for: the buffer takes bytes from the C stream only
// up to a space or control byte, which may end a token, and at most MaxToltes of them.
TEST(FajlBemenet, TakesBytesUpToABlankOrControlByte) {
  const std::string hosszu(static_cast<std::size_t>(FajlBemenetT::MaxToltes) + 5, 'x');
  const struct {
    const char* nev;
    std::string tartalom;
    long kivett; // bytes taken from the C stream by the first fill
  } esetek[] = {
      {"Space", "12 34", 3},
      {"LineEnd", "7\n8", 2},
      {"ControlByte",
       "5\x01"
       "6",
       2},
      {"HighBytesAreNoBlank", "\xff\x80 ", 3},
      {"TheEnd", "123", 3},
      {"LongToken", hosszu, FajlBemenetT::MaxToltes},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    std::FILE* const fajl = std::tmpfile();
    ASSERT_NE(fajl, nullptr);
    ASSERT_EQ(std::fwrite(eset.tartalom.data(), 1, eset.tartalom.size(), fajl), eset.tartalom.size());
    std::rewind(fajl);
    FajlBemenetT puffer(fajl);
    EXPECT_EQ(puffer.sgetc(), static_cast<unsigned char>(eset.tartalom[0]));
    EXPECT_EQ(std::ftell(fajl), eset.kivett);
    // Every byte comes through, in order, whatever the fills are.
    std::string olvasott;
    for (int c = puffer.sgetc(); c != std::streambuf::traits_type::eof(); c = puffer.snextc()) {
      olvasott += static_cast<char>(c);
    }
    EXPECT_EQ(olvasott, eset.tartalom);
    std::fclose(fajl);
  }
}

// The reason carried by the failure of the first read of fajl, with a stale errno before it that must not be the
// reason; 0 when the read does not fail. Closes fajl.
int elsoOlvasasHibaja(std::FILE* fajl) {
  int hibaKod = 0;
  {
    FajlBemenetT puffer(fajl);
    errno = ENOENT;
    try {
      puffer.sgetc();
    } catch (const std::ios_base::failure& kivetel) {
      hibaKod = kivetel.code().value();
    }
  }
  std::fclose(fajl);
  return hibaKod;
}

TEST(FajlBemenet, FailedReadThrowsWithTheReason) {
  // A directory opens for reading on this platform, and reading it fails.
  std::FILE* const fajl = std::fopen(".", "rb");
  if (fajl == nullptr) {
    GTEST_SKIP() << "a directory does not open as a file here";
  }
  EXPECT_EQ(elsoOlvasasHibaja(fajl), EISDIR);
}

#ifdef __GLIBC__
// A C stream whose every read fails without a reason, as a platform may leave it.
ssize_t okNelkulHibas(void* /*suti*/, char* /*hova*/, size_t /*db*/) { return -1; }

TEST(FajlBemenet, FailedReadWithoutReasonIsIoError) {
  cookie_io_functions_t muveletek{};
  muveletek.read = okNelkulHibas;
  std::FILE* const fajl = fopencookie(nullptr, "r", muveletek);
  ASSERT_NE(fajl, nullptr);
  EXPECT_EQ(elsoOlvasasHibaja(fajl), EIO);
}
#endif

// Opens the protected overflow, which no stream calls with an end-of-file.
class FajlKimenetSzondaT : public FajlKimenetT {
public:
  using FajlKimenetT::FajlKimenetT;
  using FajlKimenetT::overflow;
};

TEST(FajlKimenet, WritesThroughAndFlushes) {
  std::FILE* const fajl = std::tmpfile();
  ASSERT_NE(fajl, nullptr);
  {
    FajlKimenetT puffer(fajl);
    std::ostream ki(&puffer);
    ki << "ab" << 12 << '\n';
    ki.put('c');
    EXPECT_TRUE(ki.flush());
    // An end-of-file writes nothing.
    FajlKimenetSzondaT szonda(fajl);
    EXPECT_FALSE(std::streambuf::traits_type::eq_int_type(szonda.overflow(std::streambuf::traits_type::eof()),
                                                          std::streambuf::traits_type::eof()));
  }
  std::rewind(fajl);
  char olvasott[8] = {};
  EXPECT_EQ(std::fread(olvasott, 1, sizeof olvasott, fajl), 6U);
  EXPECT_STREQ(olvasott, "ab12\nc");
  std::fclose(fajl);
}

TEST(FajlKimenet, FailedWriteFailsTheStream) {
  std::FILE* const fajl = std::fopen("/dev/full", "wb");
  if (fajl == nullptr) {
    GTEST_SKIP() << "no /dev/full here";
  }
  {
    FajlKimenetT puffer(fajl);
    std::ostream ki(&puffer);
    errno = 0;
    ki << "short";
    EXPECT_FALSE(ki.flush());
    EXPECT_EQ(errno, ENOSPC);
  }
  {
    // Byte by byte, the C stream's buffer fills and its write fails before any flush.
    FajlKimenetT puffer(fajl);
    std::ostream ki(&puffer);
    for (int k = 0; k < 100000 && ki; ++k) {
      ki.put('x');
    }
    EXPECT_FALSE(ki);
  }
  std::fclose(fajl);
}

} // namespace
