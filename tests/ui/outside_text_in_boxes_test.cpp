// SPDX-License-Identifier: GPL-3.0-or-later
// Names from outside the program reach the boxes with their control
// characters written out, and whole.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QTest>
#include <functional>
#include <vector>

#include "file_commands_fixture.h"
#include "message_recorder.h"
#include "ui/commands/file_commands.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

namespace {

// Any character below a space but the line ends the program writes itself.
bool HasControlCharacter(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x20 && c != '\n') {
      return true;
    }
  }
  return false;
}

struct Route {
  const char* name;
  std::function<void(FileCommandsTest&, const QString& name)> run;
};

class OutsideTextInBoxesTest : public FileCommandsTest {};

TEST_F(OutsideTextInBoxesTest, NamesAreShownWithTheirControlCharactersWrittenOut) {
  // The port first: the files leave changes that a read would ask about.
  const Route routes[] = {
      {"port",
       [](FileCommandsTest& test, const QString& name) {
         test.stored_.setPort("/dev/" + name.toStdString());
         QTest::keySequence(test.window_.get(), QKeySequence("Ctrl+R"));
       }},
      {"missing file",
       [](FileCommandsTest& test, const QString& name) {
         test.commands_->files().openFile(test.path(name));
       }},
      {"short file",
       [](FileCommandsTest& test, const QString& name) {
         writeFile(test.path(name), Bytes(10, 1));
         test.commands_->files().openFile(test.path(name));
       }},
  };
  const std::pair<QString, QString> names[] = {
      {QString("a\x1b[2J\n.vtl"), QString("a\\x1b[2J\\n.vtl")},
      // A name that looks like the places the message fills in stays as it is.
      {QString("b%2%1.vtl"), QString("b%2%1.vtl")},
  };
  start();
  for (const Route& route : routes) {
    for (const auto& [name, written] : names) {
      SCOPED_TRACE(std::string(route.name) + ": " + written.toStdString());
      messages_.shown.clear();
      route.run(*this, name);
      ASSERT_FALSE(messages_.shown.empty());
      bool named = false;
      for (const MessageRecorder::Shown& box : messages_.shown) {
        const QString shown = box.text + '\n' + box.detail;
        EXPECT_FALSE(HasControlCharacter(shown)) << shown.toStdString();
        named = named || shown.contains(written);
      }
      EXPECT_TRUE(named) << messages_.shown[0].text.toStdString();
    }
  }
}

}  // namespace
