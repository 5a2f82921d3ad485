// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/write_file_atomically.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/test_files.h"

#ifdef __linux__
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "tests/file_size_limit.h"
#endif

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes pattern(std::size_t size, std::uint8_t seed) {
  return SteppedBytes(size, seed, 7);
}

Bytes join(const Bytes& head, const Bytes& whole, std::size_t from) {
  Bytes joined = head;
  joined.insert(joined.end(), whole.begin() + static_cast<std::ptrdiff_t>(from), whole.end());
  return joined;
}

class WriteFileAtomicallyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vantrel-atomic-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path put(const std::string& name, const Bytes& bytes) {
    WriteBytes(dir_ / name, bytes);
    return dir_ / name;
  }
  static Bytes contents(const fs::path& path) { return ReadBytes(path); }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      found.push_back(entry.path().filename().string());
    }
    return found;
  }

  fs::path dir_;
  const Bytes image_ = pattern(384, 1);
};

struct TailCase {
  const char* name;
  std::size_t oldSize;  // 0: no file yet
  FileTail tail;
  std::size_t keptFrom;  // the old bytes from here on follow the image
};

class TailTest : public WriteFileAtomicallyTest, public ::testing::WithParamInterface<TailCase> {};

}  // namespace

TEST_P(TailTest, TheFileStartsWithTheBytesAndKeepsWhatItShould) {
  const TailCase& c = GetParam();
  const Bytes old = pattern(c.oldSize, 200);
  const fs::path path = c.oldSize ? put("f.vtl", old) : dir_ / "f.vtl";
  ASSERT_TRUE(WriteFileAtomically(path, image_, c.tail).done());
  const Bytes expected = c.keptFrom < old.size() ? join(image_, old, c.keptFrom) : image_;
  EXPECT_EQ(contents(path), expected);
  EXPECT_EQ(names(), std::vector<std::string>{"f.vtl"});
}

INSTANTIATE_TEST_SUITE_P(
    Tails, TailTest,
    ::testing::Values(TailCase{"NewFile", 0, FileTail::Keep, 384},
                      TailCase{"LongerFileKeepsItsTail", 500, FileTail::Keep, 384},
                      TailCase{"ShorterFileIsOverwritten", 10, FileTail::Keep, 384},
                      TailCase{"LongerFileReplaced", 500, FileTail::Drop, 500}),
    [](const ::testing::TestParamInfo<TailCase>& info) { return info.param.name; });

TEST_F(WriteFileAtomicallyTest, NamesThatCannotBeWrittenThereAreNotOpenedAndCreateNothing) {
  const fs::path regular = put("plain.vtl", pattern(10, 0));
  const fs::path cases[] = {dir_, dir_ / "no-folder" / "x.vtl", regular / "inside.vtl"};
  for (const fs::path& path : cases) {
    EXPECT_EQ(WriteFileAtomically(path, image_, FileTail::Keep).status, FileStatus::NotOpened)
        << path;
  }
  EXPECT_EQ(names(), std::vector<std::string>{"plain.vtl"});
  EXPECT_EQ(contents(regular), pattern(10, 0));
}

// The longest name a file system takes leaves no room for a temporary name
// made by adding to it.
TEST_F(WriteFileAtomicallyTest, TheLongestValidNameCanBeWrittenAndReplaced) {
  const fs::path path = dir_ / (std::string(251, 'n') + ".vtl");
  ASSERT_TRUE(WriteFileAtomically(path, pattern(500, 3), FileTail::Drop).done());
  const FileOutcome replaced = WriteFileAtomically(path, image_, FileTail::Keep);
  ASSERT_TRUE(replaced.done()) << replaced.reason.english();
  EXPECT_EQ(contents(path), join(image_, pattern(500, 3), 384));
  EXPECT_EQ(names(), std::vector<std::string>{path.filename().string()});
}

#ifdef __linux__
// A device or a pipe is no place for a configuration, and replacing its name
// with a plain file would break what uses it. Both are the test's own, in a
// folder where a new file could take their name: the machine's devices are
// never aimed at.
TEST_F(WriteFileAtomicallyTest, ADeviceOrAPipeIsNotOpened) {
  const fs::path pipe = dir_ / "pipe.vtl";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::vector<fs::path> specials{pipe};
  // Only root may make a device; the one made here is the null device's twin.
  const fs::path device = dir_ / "device.vtl";
  if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) {
    specials.push_back(device);
  }
  for (const fs::path& special : specials) {
    EXPECT_EQ(WriteFileAtomically(special, image_, FileTail::Drop).status, FileStatus::NotOpened)
        << special;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(fs::is_character_file(device), specials.size() == 2);
  EXPECT_EQ(names().size(), specials.size());
}

TEST_F(WriteFileAtomicallyTest, AnExistingFileKeepsItsPermissions) {
  const fs::path path = put("private.vtl", pattern(384, 5));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(path, image_, FileTail::Keep).done());
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(contents(path), image_);
}

// Root saving a pilot's file must not hand it over to root.
TEST_F(WriteFileAtomicallyTest, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may give a file to another user";
  }
  const fs::path path = put("pilot.vtl", pattern(384, 5));
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_TRUE(WriteFileAtomically(path, image_, FileTail::Keep).done());
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 65534u);
  EXPECT_EQ(status.st_gid, 65534u);
  EXPECT_EQ(contents(path), image_);
}

TEST_F(WriteFileAtomicallyTest, ALinkStaysALinkAndItsFileTakesTheBytes) {
  const fs::path target = put("target.vtl", pattern(384, 5));
  const fs::path link = dir_ / "link.vtl";
  fs::create_symlink(target, link);
  ASSERT_TRUE(WriteFileAtomically(link, image_, FileTail::Keep).done());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contents(target), image_);
}

// The disk fills up after 100 bytes of the new file: the old file must be
// exactly as it was, and nothing else is left in its folder.
TEST_F(WriteFileAtomicallyTest, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
  for (const FileTail tail : {FileTail::Keep, FileTail::Drop}) {
    const Bytes old = pattern(500, 9);
    const fs::path path = put("long.vtl", old);
    FileOutcome outcome;
    {
      const FileSizeLimit diskFullAfter(100);
      outcome = WriteFileAtomically(path, image_, tail);
    }
    EXPECT_EQ(outcome.status, FileStatus::Failed);
    EXPECT_EQ(outcome.reason.english(), "File too large");
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(names(), std::vector<std::string>{"long.vtl"});
  }
}
#endif

// A run killed between writing its new file and placing it leaves the file
// behind; the next write into the folder takes away those of ours that no
// run can still be writing, and nothing of the user's.
TEST_F(WriteFileAtomicallyTest, OurLeftoversOlderThanADayGoWhenTheFolderIsNextWritten) {
  const auto daysAgo = [&](const std::string& name, int days) {
    put(name, pattern(10, 3));
    fs::last_write_time(dir_ / name,
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * days));
  };
  daysAgo(".vantrel-0badc0de.part", 2);
  daysAgo(".vantrel-12345678.part", 0);
  daysAgo("notes.part", 30);
  daysAgo(".vantrel-xyz.part", 30);
  ASSERT_TRUE(WriteFileAtomically(dir_ / "f.vtl", image_, FileTail::Drop).done());
  std::vector<std::string> left = names();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".vantrel-12345678.part", ".vantrel-xyz.part", "f.vtl",
                                            "notes.part"}));
}
