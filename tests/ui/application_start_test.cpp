// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/commands/command_set.h"
#include "ui/services/qt_settings_store.h"
#include "ui/widgets/colour_contrast.h"
#include "ui/widgets/look.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/main_window.h"
#include "widget_finder.h"

using namespace vantrel;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A patterned image whose values every control shows as they are, so that
// no notice of values brought into range comes between.
Bytes filled(std::uint8_t seed) {
  TimerImage image;
  for (std::size_t i = 0; i < TimerImage::Size; ++i) {
    image.setByte(i, static_cast<std::uint8_t>(i * 5 + seed));
  }
  image.setWord(ImageOffset::alarmVoltage, 772);
  image.setWord(ImageOffset::minFlyVoltage, 778);
  image.setWord(ImageOffset::powerOffTimeout, seed);
  for (const std::size_t flag :
       {ImageOffset::soundFlag, ImageOffset::ledFlag, ImageOffset::rdtFlag}) {
    image.setByte(flag, static_cast<std::uint8_t>((flag + seed) % 2));
  }
  image.setByte(ImageOffset::goToTarget, seed);
  image.applyLimitDefaults();
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    for (int delay = 0; delay < DataSetRecord::DethermalizeDelayCount; ++delay) {
      image.dataSet(n).setDethermalizeDelay(delay, static_cast<std::uint16_t>(seed + delay));
    }
  }
  return Bytes(image.bytes().begin(), image.bytes().end());
}

void writeFile(const QString& path, const Bytes& bytes) {
  WriteBytes(path.toStdString(), bytes);
}

QPushButton* okButton(const QWidget* window) {
  return findButton(window, "OK");
}

QString shownFileName(const QWidget& window) {
  return findByName<QLineEdit>(&window, "File name")->text();
}

// Every value the window shows, each named by its field or step cell.
QStringList shownValues(const QWidget& window) {
  QStringList values;
  for (const SpinEdit* spin : window.findChildren<SpinEdit*>()) {
    values << spin->accessibleName() + " = " + spin->text();
  }
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    values << list->accessibleName() + " = " + list->currentText();
  }
  for (const QTableWidget* grid : window.findChildren<QTableWidget*>()) {
    for (int row = 0; row < grid->rowCount(); ++row) {
      for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* cell = grid->item(row, column);
        values << QString("%1, %2 = %3").arg(row).arg(column).arg(cell ? cell->text() : "");
      }
    }
  }
  return values;
}

// What a window shows that opened `path` itself, as File > Open does.
QStringList shownValuesOf(const QString& path) {
  MemorySettingsStore store;
  CommandSet commands(store);
  MainWindow window(commands);
  commands.files().openFile(path);
  return shownValues(window);
}

// The whole start of the program, with its real main window, real message
// boxes and the stored settings in their real place, the test's config home.
// The settings go under the name of the test program, as they would under a
// renamed executable.
class ApplicationStart : public ::testing::Test {
 protected:
  struct Box {
    QString text;
    QMessageBox::Icon icon;
    bool overVisibleWindow;
  };

  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    stored_.setFileName(lastFile_.toStdString());
    writeFile(lastFile_, filled(1));
  }
  void TearDown() override {
    stored_.setFileName("");
    QDir::setCurrent(startFolder_);
  }

  // A message box that is up is noted and answered with OK (a question with
  // No: a file with values the window had to bring into range leaves it
  // changed); true when there was one.
  bool answerBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return false;
    }
    const QWidget* under = box->parentWidget();
    boxes_.push_back(
        {box->text(), box->icon(), qobject_cast<const MainWindow*>(under) && under->isVisible()});
    QAbstractButton* answer = box->button(QMessageBox::Ok);
    QTest::mouseClick(answer ? answer : box->button(QMessageBox::No), Qt::LeftButton);
    return true;
  }

  // Runs the program on `arguments`, answering each message box as above;
  // once `ready` holds for the main window, `look` sees it and OK closes it.
  // A window that never gets ready is closed without OK when the bound runs
  // out.
  void run(const QStringList& arguments, const std::function<bool(MainWindow&)>& ready,
           const std::function<void(MainWindow&)>& look) {
    bool looked = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (answerBox()) {
        return;
      }
      auto* window = qobject_cast<MainWindow*>(QApplication::activeModalWidget());
      if (window != nullptr && ready(*window)) {
        poll.stop();
        looked = true;
        look(*window);
        QTest::mouseClick(okButton(window), Qt::LeftButton);
      } else if (window != nullptr && waited.hasExpired(30'000)) {
        poll.stop();
        window->done(QDialog::Rejected);
      }
    });
    poll.start(10);
    Application app;
    EXPECT_EQ(app.run(arguments), 0);
    EXPECT_TRUE(looked) << "the main window never got ready";
  }

  QTemporaryDir folder_;
  QString lastFile_ = folder_.filePath("last.vtl");
  QString startFolder_ = QDir::currentPath();
  QtSettingsStore store_{QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()};
  StoredSettings stored_{store_};
  std::vector<Box> boxes_;
};

// As a file manager starts the program on the file the user double-clicked:
// a name relative to the folder it starts in.
TEST_F(ApplicationStart, OpensTheFileNamedOnTheCommandLineAsFileOpenDoes) {
  // Held and stored as the system writes paths, with backslashes on Windows.
  const QString path =
      QDir::toNativeSeparators(QFileInfo(folder_.filePath("thermal day.vtl")).absoluteFilePath());
  writeFile(path, filled(7));
  ASSERT_TRUE(QDir::setCurrent(folder_.path()));

  run(
      {"VantrelProg", "thermal day.vtl"},
      [&](MainWindow& window) { return shownFileName(window) == path; },
      [&](MainWindow& window) { EXPECT_EQ(shownValues(window), shownValuesOf(path)); });

  EXPECT_TRUE(boxes_.empty());
  // OK stores it as the last file, under a name that opens from any folder.
  EXPECT_EQ(stored_.fileName(), path.toStdString());
}

TEST_F(ApplicationStart, AFileThatDoesNotOpenIsReportedOverTheWindowWithTheLastFileKept) {
  const QString missing = folder_.filePath("gone.vtl");

  run(
      {"VantrelProg", missing}, [&](MainWindow&) { return !boxes_.empty(); },
      [&](MainWindow& window) {
        EXPECT_EQ(shownFileName(window), lastFile_);
        EXPECT_EQ(shownValues(window), shownValuesOf(lastFile_));
      });

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "Cannot open the file " + QDir::toNativeSeparators(missing));
  EXPECT_EQ(boxes_[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(boxes_[0].overVisibleWindow);
  EXPECT_EQ(stored_.fileName(), lastFile_.toStdString());
}

// For a machine without a screen: the window as it came up goes into the
// picture, and the program ends by itself.
TEST_F(ApplicationStart, ScreenshotSavesTheWindowAndEnds) {
  const QString picture = folder_.filePath("window.png");
  QSize windowSize;
  bool forced = false;
  QTimer watch;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (answerBox()) {
      return;
    }
    if (auto* window = qobject_cast<MainWindow*>(QApplication::activeModalWidget())) {
      windowSize = window->size();
      if (waited.hasExpired(30'000)) {
        forced = true;
        window->done(QDialog::Rejected);
      }
    }
  });
  watch.start(10);

  Application app;
  EXPECT_EQ(app.run({"VantrelProg", "--screenshot", picture}), 0);

  EXPECT_FALSE(forced) << "the program did not end by itself";
  const QImage image(picture);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), windowSize * image.devicePixelRatio());
  EXPECT_TRUE(boxes_.empty());
}

// A command line the program cannot follow ends it with an error status
// before any window or stored setting is touched.
TEST_F(ApplicationStart, AnUnknownOptionEndsTheProgramAtOnce) {
  Application app;
  EXPECT_EQ(app.run({"VantrelProg", "--no-such-option"}), 2);
  EXPECT_EQ(stored_.fileName(), lastFile_.toStdString());
}

}  // namespace

// The language and the look chosen in an earlier run are the window's from
// its start.
TEST_F(ApplicationStart, TheStoredLanguageAndLookAreTheWindowsFromItsStart) {
  stored_.setLanguage("fr");
  stored_.setTheme("Dark");
  QStringList items;
  QColor background;
  run(
      {"VantrelProg"}, [](MainWindow&) { return true; },
      [&](MainWindow& window) {
        for (const QMenu* menu : window.findChildren<QMenu*>()) {
          for (const QAction* action : menu->actions()) {
            items << action->text();
          }
        }
        background = window.palette().color(QPalette::Window);
      });
  stored_.setLanguage("System");
  stored_.setTheme("System");
  Look::apply(Look::Kind::System);

  EXPECT_TRUE(items.contains("Paramètres...")) << items.join(", ").toStdString();
  EXPECT_LT(contrastRatio(background, Qt::black), 2.0) << background.name().toStdString();
  // The program's translations went with its run.
  EXPECT_EQ(QCoreApplication::translate("vantrel::MainWindow", "Settings..."), "Settings...");
}
