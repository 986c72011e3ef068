// Tests of the stream buffers over file descriptors: what they give and take, where input ends, how a write fails.
#include "fajlpuffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <string>
#include <unistd.h>

namespace {

// Opens the protected overflow, which no stream calls with an end-of-file.
class FajlKimenetSzondaT : public FajlKimenetT {
public:
  using FajlKimenetT::FajlKimenetT;
  using FajlKimenetT::overflow;
};

// What the read end of a pipe holds, up to db bytes.
std::string olvasas(int fd, std::size_t db) {
  std::string szoveg(db, '\0');
  std::size_t megvan = 0;
  while (megvan < db) {
    const ssize_t n = read(fd, &szoveg[megvan], db - megvan);
    if (n <= 0) {
      break;
    }
    megvan += static_cast<std::size_t>(n);
  }
  szoveg.resize(megvan);
  return szoveg;
}

TEST(FajlBemenet, EndOfInputIsFinal) {
  // A file that grows after its end was read, as a terminal goes on after an end-of-file.
  std::FILE* const fajl = std::tmpfile();
  ASSERT_NE(fajl, nullptr);
  const int fd = fileno(fajl);
  ASSERT_EQ(write(fd, "ab", 2), 2);
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  FajlBemenetT puffer(fd);
  EXPECT_EQ(puffer.sgetc(), 'a');
  EXPECT_EQ(puffer.sbumpc(), 'a');
  EXPECT_EQ(puffer.sbumpc(), 'b');
  EXPECT_EQ(puffer.sgetc(), std::streambuf::traits_type::eof());
  // Written where the next read would start, so that a buffer that reads again would find it.
  ASSERT_EQ(pwrite(fd, "c", 1, 2), 1);
  EXPECT_EQ(puffer.sgetc(), std::streambuf::traits_type::eof());
  std::fclose(fajl);
}

TEST(FajlKimenet, OneByteGetsOut) {
  int cso[2] = {-1, -1};
  ASSERT_EQ(pipe(cso), 0);
  {
    FajlKimenetT puffer(cso[1]);
    std::ostream ki(&puffer);
    EXPECT_TRUE(ki << 'x' << std::flush);
  }
  close(cso[1]);
  EXPECT_EQ(olvasas(cso[0], 2), "x");
  close(cso[0]);
}

TEST(FajlKimenet, MoreThanItsStorageArrivesInOrder) {
  int cso[2] = {-1, -1};
  ASSERT_EQ(pipe(cso), 0);
  std::string szoveg;
  for (int k = 0; k < 10000; ++k) {
    szoveg += static_cast<char>('a' + k % 26);
  }
  {
    FajlKimenetSzondaT puffer(cso[1]);
    std::ostream ki(&puffer);
    ki << szoveg.substr(0, 5000);
    for (std::size_t k = 5000; k < szoveg.size(); ++k) {
      ki.put(szoveg[k]);
    }
    // An end-of-file only writes out what is held.
    EXPECT_FALSE(std::ostream::traits_type::eq_int_type(puffer.overflow(std::ostream::traits_type::eof()),
                                                        std::ostream::traits_type::eof()));
    EXPECT_TRUE(ki.flush());
  }
  close(cso[1]);
  EXPECT_EQ(olvasas(cso[0], szoveg.size() + 1), szoveg);
  close(cso[0]);
}

TEST(FajlKimenet, FailedWriteFailsTheStream) {
  const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    GTEST_SKIP() << "no /dev/full here";
  }
  {
    FajlKimenetT puffer(fd);
    std::ostream ki(&puffer);
    ki << "short" << std::flush;
    EXPECT_FALSE(ki);
  }
  {
    // Past its storage the write fails at once, not only at the flush.
    FajlKimenetT puffer(fd);
    std::ostream ki(&puffer);
    ki << std::string(10000, 'x');
    EXPECT_FALSE(ki);
  }
  close(fd);
}

} // namespace
