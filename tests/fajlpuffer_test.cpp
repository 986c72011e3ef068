// Tests of the stream buffer over a C stream: what it gives and takes, where input ends, how a failure shows.
#include "fajlpuffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ios>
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

// What a terminal or a pipe has not sent yet must not be waited for: whatever byte the reader looks at, the buffer
// has taken no other from the C stream.
TEST(FajlBemenet, TakesNoByteBeyondTheOneLookedAt) {
  const std::string tartalom = "12 34\n\x01\x7f\xff" + std::string(100, 'x') + " 5";
  std::FILE* const fajl = std::tmpfile();
  ASSERT_NE(fajl, nullptr);
  ASSERT_EQ(std::fwrite(tartalom.data(), 1, tartalom.size(), fajl), tartalom.size());
  std::rewind(fajl);
  FajlBemenetT puffer(fajl);
  std::string olvasott;
  for (int c = puffer.sgetc(); c != std::streambuf::traits_type::eof(); c = puffer.snextc()) {
    olvasott += static_cast<char>(c);
    ASSERT_EQ(std::ftell(fajl), static_cast<long>(olvasott.size())) << "at byte " << olvasott.size();
  }
  EXPECT_EQ(olvasott, tartalom);
  std::fclose(fajl);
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

} // namespace
