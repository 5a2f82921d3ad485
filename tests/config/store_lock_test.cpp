// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/store_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace vantrel;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class StoreLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("vantrel-lock-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    file_ = folder_ / ".saved-order.lock";
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  fs::path file_;
};

}  // namespace

// Another program's lock is waited for up to the bound, then named; once
// it is let go, the next one gets it at once.
TEST_F(StoreLockTest, AHeldLockIsWaitedForThenNamed) {
  {
    const StoreLock first(file_, 0ms);
    ASSERT_TRUE(first.held()) << first.reason().english();
    const StoreLock second(file_, 50ms);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.reason().english(), "another program is saving there and has kept " +
                                             file_.string() + " locked for 0.05 s");
  }
  const StoreLock third(file_, 0ms);
  EXPECT_TRUE(third.held()) << third.reason().english();
}

#ifndef _WIN32
// A pipe in the lock's place would hold an open for writing until a reader
// came; a link would create or lock a file elsewhere.
TEST_F(StoreLockTest, APipeOrALinkInItsPlaceIsNoLock) {
  const struct {
    const char* name;
    void (*make)(const fs::path&);
    std::string reason;
  } cases[] = {
      {"pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); },
       "it is a named pipe, not a file"},
      {"link", [](const fs::path& file) { fs::create_symlink(file.string() + "-elsewhere", file); },
       "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    fs::remove(file_);
    c.make(file_);
    const StoreLock lock(file_, 0ms);
    EXPECT_FALSE(lock.held()) << c.name;
    EXPECT_EQ(lock.reason().english(), file_.string() + ": " + c.reason) << c.name;
  }
  EXPECT_FALSE(fs::exists(file_.string() + "-elsewhere"));
}
#endif
