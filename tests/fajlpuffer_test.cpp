// Tests of the stream buffer over a C stream: what it gives, where input ends, and how a failed read shows.
#include "fajlpuffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ios>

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

TEST(FajlBemenet, TakesOneByteAtATime) {
  // The C stream is left just past the bytes the buffer has shown, so that nothing more waits to be read.
  std::FILE* const fajl = std::tmpfile();
  ASSERT_NE(fajl, nullptr);
  ASSERT_GE(std::fputs("\xff"
                       "12",
                       fajl),
            0);
  std::rewind(fajl);
  FajlBemenetT puffer(fajl);
  EXPECT_EQ(puffer.sgetc(), 0xff);
  EXPECT_EQ(std::ftell(fajl), 1);
  EXPECT_EQ(puffer.snextc(), '1');
  EXPECT_EQ(std::ftell(fajl), 2);
  std::fclose(fajl);
}

TEST(FajlBemenet, FailedReadThrowsWithTheReason) {
  // A directory opens for reading on this platform, and reading it fails.
  std::FILE* const fajl = std::fopen(".", "rb");
  if (fajl == nullptr) {
    GTEST_SKIP() << "a directory does not open as a file here";
  }
  FajlBemenetT puffer(fajl);
  errno = ENOENT; // stale, and must not be the reason
  try {
    puffer.sgetc();
    ADD_FAILURE() << "no exception";
  } catch (const std::ios_base::failure& kivetel) {
    EXPECT_EQ(kivetel.code().value(), EISDIR);
  }
  std::fclose(fajl);
}

} // namespace
