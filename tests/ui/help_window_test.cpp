// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide inside the program: where Help and F1 open it, and that
// every link and picture in it is found there.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <functional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "popup_menu_picker.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/about_box.h"
#include "ui/windows/help_window.h"

using namespace vantrel;

namespace {

// The name of the topmost heading in the guide's view; the title has none.
QString headingAtTop(const QTextBrowser& browser) {
  const int top = browser.verticalScrollBar()->value();
  const QTextDocument* guide = browser.document();
  for (QTextBlock block = guide->begin(); block.isValid(); block = block.next()) {
    const qreal y = guide->documentLayout()->blockBoundingRect(block).top();
    const QStringList names = block.begin().fragment().charFormat().anchorNames();
    if (block.blockFormat().headingLevel() > 0 && y >= top - 1) {
      return names.value(0);
    }
  }
  return {};
}

// Where a part of the guide is brought into view: its heading at the top,
// or, for a part near the end, the view at its end with the heading in it.
bool shownAt(const QTextBrowser& browser, const QString& section) {
  const QScrollBar& bar = *browser.verticalScrollBar();
  if (bar.value() < bar.maximum()) {
    return headingAtTop(browser) == section;
  }
  const QTextDocument* guide = browser.document();
  for (QTextBlock block = guide->begin(); block.isValid(); block = block.next()) {
    if (block.begin().fragment().charFormat().anchorNames().contains(section)) {
      return guide->documentLayout()->blockBoundingRect(block).top() >= bar.value() - 1;
    }
  }
  return false;
}

// The name a heading of the guide answers to.
QString nameOfHeading(const QTextBrowser& browser, const QString& heading) {
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0 && block.text() == heading) {
      return block.begin().fragment().charFormat().anchorNames().value(0);
    }
  }
  return {};
}

class HelpWindowTest : public MainWindowFixture {
 protected:
  // Runs `open`, which opens the guide over the main window, lets `look` see
  // it once it stands there, and closes it.
  void whileGuideOpen(const std::function<void()>& open,
                      const std::function<void(HelpWindow&, QTextBrowser&)>& look) {
    bool seen = false;
    EventLoopWatcher watcher([&] {
      auto* help = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
      if (help == nullptr || !help->isVisible()) {
        return false;
      }
      look(*help, *help->findChild<QTextBrowser*>());
      help->reject();
      seen = true;
      return true;
    });
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }));
  }
};

struct Route {
  const char* name;
  std::function<QWidget*(HelpWindowTest&)> focus;  // null: the Help button is clicked
  const char* section;                             // empty: the guide's start
};

const Route Routes[] = {
    {"HelpButton", nullptr, ""},
    {"F1InAPosition", [](HelpWindowTest& t) { return t.spin("Tow position, Wing")->edit(); },
     "editing-a-data-set"},
    {"F1InTheStepGrid",
     [](HelpWindowTest& t) -> QWidget* { return t.window_->findChild<StepGrid*>(); },
     "the-hook-release-script"},
    {"F1InASharedSetting",
     [](HelpWindowTest& t) { return t.spin("Accelerate error timeout, S")->edit(); },
     "the-shared-settings"},
    {"F1InThePortList", [](HelpWindowTest& t) -> QWidget* { return t.control<QComboBox>("Port"); },
     "first-start-and-the-port"},
    {"F1OnManualConfig",
     [](HelpWindowTest& t) -> QWidget* { return t.control<QCheckBox>("Manual Config"); },
     "the-limits-and-manual-config"},
};

void PrintTo(const Route& route, std::ostream* out) {
  *out << route.name;
}

class HelpRouteTest : public HelpWindowTest, public ::testing::WithParamInterface<Route> {};

}  // namespace

// Help opens the guide at its start; F1 opens it at the part about the
// field that holds the focus.
TEST_P(HelpRouteTest, OpensTheGuideAtThePartAboutWhereTheUserIs) {
  start();
  const Route& route = GetParam();
  std::function<void()> open = [this] {
    QTest::mouseClick(findButton(window_.get(), "Help"), Qt::LeftButton);
  };
  if (route.focus) {
    QWidget* field = route.focus(*this);
    ASSERT_NE(field, nullptr);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    open = [field] { QTest::keyClick(field, Qt::Key_F1); };
  }
  whileGuideOpen(open, [&](HelpWindow&, QTextBrowser& browser) {
    EXPECT_FALSE(browser.document()->isEmpty());
    EXPECT_EQ(headingAtTop(browser), route.section);
  });
}

INSTANTIATE_TEST_SUITE_P(Routes, HelpRouteTest, ::testing::ValuesIn(Routes),
                         [](const auto& info) { return std::string(info.param.name); });

// Every link of the guide leads to a part of it, which a click on the link
// brings into view, and every picture it shows is there.
TEST(HelpWindow, EveryLinkAndPictureOfTheGuideIsFound) {
  HelpWindow help;
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  auto* browser = help.findChild<QTextBrowser*>();
  std::set<QString> names;
  std::vector<std::pair<QString, int>> links;  // each with a place inside it
  QStringList pictures;
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextFragment fragment = part.fragment();
      const QTextCharFormat format = fragment.charFormat();
      for (const QString& name : format.anchorNames()) {
        names.insert(name);
      }
      if (!format.anchorHref().isEmpty()) {
        links.emplace_back(format.anchorHref(), fragment.position() + fragment.length() / 2);
      }
      if (format.isImageFormat()) {
        pictures << format.toImageFormat().name();
      }
    }
  }
  EXPECT_FALSE(links.empty());
  EXPECT_FALSE(pictures.isEmpty());
  const QUrl guide = browser->source();
  for (const auto& [link, place] : links) {
    SCOPED_TRACE(link.toStdString());
    const QUrl target = guide.resolved(QUrl(link));
    ASSERT_EQ(target.adjusted(QUrl::RemoveFragment), guide.adjusted(QUrl::RemoveFragment))
        << "a link out of the guide";
    ASSERT_TRUE(names.contains(target.fragment()));
    QTextCursor at(browser->document());
    at.setPosition(place);
    browser->setTextCursor(at);
    browser->ensureCursorVisible();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(at).center());
    EXPECT_TRUE(shownAt(*browser, target.fragment()));
  }
  for (const QString& picture : pictures) {
    SCOPED_TRACE(picture.toStdString());
    const QVariant data =
        browser->loadResource(QTextDocument::ImageResource, guide.resolved(picture));
    EXPECT_FALSE(QImage::fromData(data.toByteArray()).isNull());
  }
}

// Each line of the contents beside the guide brings its part into view.
TEST(HelpWindow, EveryLineOfTheContentsShowsItsPart) {
  HelpWindow help;
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  auto* browser = help.findChild<QTextBrowser*>();
  QListWidget* contents = findByName<QListWidget>(&help, "Contents");
  ASSERT_NE(contents, nullptr);
  EXPECT_GT(contents->count(), 0);
  for (int row = contents->count() - 1; row >= 0; --row) {
    QListWidgetItem* line = contents->item(row);
    SCOPED_TRACE(line->text().toStdString());
    contents->scrollToItem(line);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(line).center());
    const QString name = nameOfHeading(*browser, line->text().trimmed());
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(shownAt(*browser, name));
  }
}

// A word typed in the find field is selected where it stands, round from
// the start again when it was the last; a word the guide lacks is said so.
TEST(HelpWindow, TheFindFieldFindsAWordRoundTheGuide) {
  HelpWindow help;
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  auto* browser = help.findChild<QTextBrowser*>();
  QLineEdit* find = findByName<QLineEdit>(&help, "Find");
  ASSERT_NE(find, nullptr);
  QTest::keyClicks(find, "Backup Error");
  QTest::keyClick(find, Qt::Key_Return);
  EXPECT_EQ(browser->textCursor().selectedText(), "Backup Error");
  const int place = browser->textCursor().position();
  browser->moveCursor(QTextCursor::End);
  QTest::keyClick(find, Qt::Key_Return);
  EXPECT_EQ(browser->textCursor().selectedText(), "Backup Error");
  EXPECT_EQ(browser->textCursor().position(), place);
  find->setText("no such words here");
  QTest::keyClick(find, Qt::Key_Return);
  bool said = false;
  for (const QLabel* label : help.findChildren<QLabel*>()) {
    said = said || label->text() == "Not found";
  }
  EXPECT_TRUE(said);
}

// The guide's window leads to the About box, as the system menu does.
TEST(HelpWindow, LeadsToTheAboutBox) {
  HelpWindow help;
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  bool seen = false;
  EventLoopWatcher closer([&] {
    auto* about = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
    if (about == nullptr) {
      return false;
    }
    about->reject();
    seen = true;
    return true;
  });
  QTest::mouseClick(findButton(&help, "About VantrelProg..."), Qt::LeftButton);
  EXPECT_TRUE(seen);
}
