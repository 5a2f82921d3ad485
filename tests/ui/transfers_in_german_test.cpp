// SPDX-License-Identifier: GPL-3.0-or-later
// The transfers' windows and boxes in German: the review before
// programming, the comparison with the timer and the progress window show
// none of their own texts in English, and a read out of the simulated timer
// ends in a German box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/image_difference.h"
#include "tests/test_images.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/review_changes_window.h"
#include "ui/services/translations.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

// A text a user reads or hears, and where: the widget, in the order the
// window made them, and what of it the text is.
struct Shown {
  QString where;
  QString text;
};

// A window at one moment: its own texts, and the names and values its
// table cells show, which the windows take from the configuration's own
// words and which its texts may quote.
struct WindowTexts {
  std::vector<Shown> shown;
  QStringList names;
};

void addText(WindowTexts& texts, const QString& where, const QString& text) {
  if (!text.isEmpty()) {
    texts.shown.push_back({where, text});
  }
}

void addTable(WindowTexts& texts, const QString& where, const QTableWidget& table) {
  for (int column = 0; column < table.columnCount(); ++column) {
    addText(texts, where + QString(" column %1").arg(column),
            table.horizontalHeaderItem(column)->text());
  }
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int column = 0; column < table.columnCount(); ++column) {
      texts.names << table.item(row, column)->text();
    }
  }
}

// The window's title, every widget's accessible name and tooltip, the
// labels' and buttons' texts and the tables' headings.
WindowTexts textsOf(QWidget& window) {
  WindowTexts texts;
  addText(texts, "title", window.windowTitle());
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (qsizetype index = 0; index < widgets.size(); ++index) {
    QWidget* widget = widgets[index];
    const QString where = QString("%1 #%2").arg(widget->metaObject()->className()).arg(index);
    addText(texts, where + " name", widget->accessibleName());
    addText(texts, where + " tip", widget->toolTip());
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      addText(texts, where + " text", label->text());
    }
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
      addText(texts, where + " text", button->text());
    }
    if (const auto* table = qobject_cast<QTableWidget*>(widget)) {
      addTable(texts, where, *table);
    }
  }
  return texts;
}

// What the windows show at each moment a test looks, in one language.
using Moments = std::vector<WindowTexts>;
using ShowWindow = std::function<Moments()>;

Moments shownIn(const std::string& language, const ShowWindow& show) {
  const Translations translations(language, {});
  return show();
}

// The words of `text` once the names it quotes are taken out.
QStringList wordsBesideNames(QString text, QStringList names) {
  std::sort(names.begin(), names.end(),
            [](const QString& one, const QString& other) { return one.size() > other.size(); });
  for (const QString& name : names) {
    if (!name.isEmpty()) {
      text.replace(name, " ");
    }
  }
  static const QRegularExpression notLetters("[^\\p{L}]+");
  return text.split(notLetters, Qt::SkipEmptyParts);
}

// Three words in a row of the English text, still in a row in the German
// one, are a piece left untranslated: a sentence put together from parts.
bool keepsEnglishWords(const QStringList& german, const QStringList& english) {
  constexpr qsizetype Run = 3;
  if (english.size() < Run) {
    return !english.isEmpty() && german == english;
  }
  for (qsizetype at = 0; at + Run <= english.size(); ++at) {
    const QStringList run = english.mid(at, Run);
    for (qsizetype in = 0; in + Run <= german.size(); ++in) {
      if (german.mid(in, Run) == run) {
        return true;
      }
    }
  }
  return false;
}

// Every text of the English run that holds a word is another one in German,
// at the same place, and holds no English words of its own in a row; the
// names it quotes, numbers and units ("0%") stay as they are.
void expectEveryWordTranslated(const ShowWindow& show) {
  const Moments english = shownIn("en", show);
  const Moments german = shownIn("de", show);
  ASSERT_EQ(german.size(), english.size());
  QStringList leftInEnglish;
  for (std::size_t moment = 0; moment < english.size(); ++moment) {
    const std::vector<Shown>& inEnglish = english[moment].shown;
    const std::vector<Shown>& inGerman = german[moment].shown;
    ASSERT_EQ(inGerman.size(), inEnglish.size()) << "at moment " << moment;
    for (std::size_t at = 0; at < inEnglish.size(); ++at) {
      ASSERT_EQ(inGerman[at].where, inEnglish[at].where);
      const QStringList englishWords = wordsBesideNames(inEnglish[at].text, english[moment].names);
      const QStringList germanWords = wordsBesideNames(inGerman[at].text, german[moment].names);
      if (keepsEnglishWords(germanWords, englishWords)) {
        leftInEnglish
            << QString("moment %1, %2: %3").arg(moment).arg(inEnglish[at].where, inGerman[at].text);
      }
    }
  }
  EXPECT_TRUE(leftInEnglish.isEmpty()) << leftInEnglish.join('\n').toStdString();
}

// The timer holds limits the window changes both of: ticking the upper
// one alone would leave it below the lower, which the review then says.
TimerImage heldImage() {
  TimerImage held = ShowableImage();
  held.setWord(TimerImage::lowerPulseLimitOffset(Servo::Wing), 8000);
  held.setWord(TimerImage::pulseSpanOffset(Servo::Wing), 3200);
  return held;
}

TimerImage wantedImage() {
  TimerImage wanted = heldImage();
  wanted.setWord(TimerImage::lowerPulseLimitOffset(Servo::Wing), 2800);
  wanted.setWord(TimerImage::pulseSpanOffset(Servo::Wing), 4400);
  return wanted;
}

}  // namespace

// As it opens, with the lower limit unticked (the note, one ticked), and
// with none ticked.
TEST(TransfersInGerman, TheReviewShowsNoTextOfItsOwnInEnglish) {
  expectEveryWordTranslated([] {
    ReviewChangesWindow review(heldImage(), wantedImage(), nullptr);
    review.show();
    Moments moments{textsOf(review)};
    QTableWidget* table = review.table();
    EXPECT_EQ(table->rowCount(), 2);
    table->item(0, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(review.findChildren<QLabel*>().back()->isHidden());
    moments.push_back(textsOf(review));
    // The second button: "Tick none" in English, whatever it reads here.
    review.findChildren<QPushButton*>()[1]->click();
    moments.push_back(textsOf(review));
    return moments;
  });
}

TEST(TransfersInGerman, TheComparisonShowsNoTextOfItsOwnInEnglish) {
  expectEveryWordTranslated([] {
    ImageComparisonWindow comparison(ImageDifference(heldImage(), wantedImage()), nullptr);
    comparison.show();
    return Moments{textsOf(comparison)};
  });
}

// Before any phase, so that its status is still the window's own.
TEST(TransfersInGerman, TheProgressWindowShowsNoTextOfItsOwnInEnglish) {
  expectEveryWordTranslated([] {
    Moments moments;
    for (const char* title : {ProgressWindow::Reading, ProgressWindow::Programming}) {
      ProgressWindow progress(title);
      EXPECT_TRUE(progress.open());
      progress.show();
      moments.push_back(textsOf(*progress.window()));
    }
    return moments;
  });
}

namespace {

class TransferInGermanTest : public WindowWithTimer {
 protected:
  const Translations german_{"de", {}};
};

}  // namespace

// The progress window's title is watched while the box is up, as the user
// sees both; the comparison after it finds the same values and says so.
TEST_F(TransferInGermanTest, AReadOutEndsInAGermanBox) {
  timer_.setEeprom(ShowableImage());
  QStringList titles;
  messages_.whileShown = [&titles](const MessageRecorder::Shown&) {
    QDialog* progress = progressWindow();
    titles << (progress ? progress->windowTitle() : QString());
  };
  commands_->run([this] { commands_->transfers().readOut(); });
  commands_->run([this] { commands_->transfers().compareWithTimer(); });
  ASSERT_EQ(messages_.texts(),
            (std::vector<QString>{"Auslesen abgeschlossen",
                                  "Der Timer enthält dieselben Werte wie dieses Fenster."}));
  EXPECT_EQ(titles, (QStringList{"Timer wird gelesen", ""}));
}
