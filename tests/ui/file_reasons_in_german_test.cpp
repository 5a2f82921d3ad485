// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file or the folder of earlier versions could not be used, in the
// language the program started in: the reason the box gives is German, the
// paths in it as they are.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

#include "config/file_history.h"
#include "config/memory_settings_store.h"
#include "config/store_lock.h"
#include "file_dialog_recorder.h"
#include "message_recorder.h"
#include "scoped_variable.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/commands/command_set.h"
#include "ui/services/translated_text.h"
#include "ui/services/translations.h"

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// A file opened by the commands as the program wires them, a change to it,
// and a data folder of the test's own; German is installed first, as at a
// start in German.
class FileReasonsInGerman : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(files_.isValid());
    ASSERT_TRUE(data_.isValid());
    WriteBytes(file(), BytesOf(ShowableImage()));
    dialogs_.answers = {QString::fromStdString(file().string())};
    commands_.run([this] { commands_.files().open(); });
    TimerImage changed = commands_.model().image();
    changed.setByte(ImageOffset::towErrorTimeout, changed.byte(ImageOffset::towErrorTimeout) + 1);
    commands_.model().edit("Tow error timeout, S", changed);
    messages_.shown.clear();
  }

  fs::path file() const { return fs::path(files_.path().toStdString()) / "a.vtl"; }
  fs::path data() const { return data_.path().toStdString(); }

  // The save asks whether to save without keeping what the file holds;
  // No keeps the file as it is. The line that says why, in German.
  QString whyNotKept() {
    messages_.answers = {MessageAnswer::No};
    const ScopedVariable dataHome("XDG_DATA_HOME", dataHome_.c_str());
    EXPECT_FALSE(commands_.run([this] { return commands_.files().save(); }));
    EXPECT_EQ(messages_.shown.size(), 1u);
    return messages_.shown.empty() ? QString() : messages_.shown[0].detail.section('\n', 0, 0);
  }

  const Translations german_{"de", {}};
  QTemporaryDir files_;
  QTemporaryDir data_;
  std::string dataHome_ = data().string();
  MemorySettingsStore store_;
  CommandSet commands_{store_};
  MessageRecorder messages_;
  FileDialogRecorder dialogs_;
};

// The test's data folder, and the store under it that keeps the file's
// versions.
struct Places {
  fs::path data;
  fs::path store;
};

struct ReasonCase {
  const char* name;
  // Puts the trouble in place; returns the data folder the program is to
  // use.
  std::function<fs::path(const Places& at)> make;
  std::function<std::string(const Places& at)> reason;
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
  *os << c.name;
}

class FileReasonInGerman : public FileReasonsInGerman,
                           public ::testing::WithParamInterface<ReasonCase> {};

fs::path VersionsIn(const fs::path& data) {
  return data / "VantrelProg" / "history";
}

// The start of the line: the folder of versions under that data folder.
std::string NotKeptIn(const fs::path& dataHome) {
  return "Der Inhalt kann nicht in " + VersionsIn(dataHome).string() + " aufbewahrt werden: ";
}

const ReasonCase Reasons[] = {
    {"AFileInTheWayOfTheFolder",
     [](const Places& at) {
       WriteBytes(at.data / "in-the-way", {1});
       return at.data / "in-the-way";
     },
     [](const Places& at) {
       const fs::path way = at.data / "in-the-way";
       return NotKeptIn(way) + way.string() + " ist kein Ordner.";
     }},
    {"ALinkToNowhereInTheWayOfTheFolder",
     [](const Places& at) {
       fs::create_directory_symlink(at.data / "unplugged", at.data / "stick");
       return at.data / "stick";
     },
     [](const Places& at) {
       const fs::path stick = at.data / "stick";
       return NotKeptIn(stick) + stick.string() + " ist ein Link auf " +
              (at.data / "unplugged").string() + "; dieses Ziel gibt es nicht.";
     }},
    {"ARecordOfTheOrderFarTooLarge",
     [](const Places& at) {
       fs::create_directories(at.store);
       WriteBytes(at.store / ".saved-order", {});
       fs::resize_file(at.store / ".saved-order", 2 * 1024 * 1024);
       return at.data;
     },
     [](const Places& at) {
       return NotKeptIn(at.data) + (at.store / ".saved-order").string() +
              ": die Datei enthält mehr als 1048576 Byte, weit mehr, als eine Aufzeichnung der "
              "Reihenfolge je enthält.";
     }},
    {"APipeInThePlaceOfTheLock",
     [](const Places& at) {
       fs::create_directories(at.store);
       ::mkfifo((at.store / ".saved-order.lock").c_str(), 0600);
       return at.data;
     },
     [](const Places& at) {
       return NotKeptIn(at.data) + (at.store / ".saved-order.lock").string() +
              ": es ist eine benannte Pipe, keine Datei.";
     }},
};

}  // namespace

TEST_P(FileReasonInGerman, IsGivenInGermanWithThePathsAsTheyAre) {
  const fs::path store = FileHistory(VersionsIn(data())).folderOf(file());
  const Places at{data(), store};
  dataHome_ = GetParam().make(at).string();
  EXPECT_EQ(whyNotKept().toStdString(), GetParam().reason(at));
}

INSTANTIATE_TEST_SUITE_P(FolderOfVersions, FileReasonInGerman, ::testing::ValuesIn(Reasons),
                         [](const ::testing::TestParamInfo<ReasonCase>& info) {
                           return info.param.name;
                         });

// A file that grew past anything a configuration can be is not read to keep
// it; the box says so with its size. Sparse, it takes no room on the disk.
TEST_F(FileReasonsInGerman, AFileTooLargeToBeAConfigurationIsToldOfInGerman) {
  fs::resize_file(file(), 300'000'000);
  EXPECT_EQ(whyNotKept().toStdString(),
            "Die Datei kann nicht gelesen werden: die Datei enthält 300000000 Byte; eine "
            "Konfigurationsdatei enthält höchstens 65536.");
}

// A store another program keeps locked, named in German with the time the
// save waited; with no time to wait, it is seen at once.
TEST_F(FileReasonsInGerman, AStoreLockedByAnotherIsToldOfInGerman) {
  const fs::path lockFile = data() / "store.lock";
  const StoreLock other(lockFile, 0ms);
  ASSERT_TRUE(other.held());
  const StoreLock waiting(lockFile, 0ms);
  ASSERT_FALSE(waiting.held());
  EXPECT_EQ(
      translatedText(waiting.reason()).toStdString(),
      "ein anderes Programm speichert dort und hält " + lockFile.string() + " seit 0 s gesperrt");
}
