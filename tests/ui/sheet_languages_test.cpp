// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "sheet_reader.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/services/translations.h"
#include "ui/sheet/configuration_sheet.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/script_picture.h"

// The sheet and the boxes of its commands with a translation installed, as
// the program installs it at start. In German every heading, caption and
// footer of the sheet's own is German, none is left in English (the field
// names and values come from the field table's translation); in every
// language the longer words still fit the paper.

using namespace vantrel;
using namespace sheet_reader;

namespace {

// The texts of the page's headings and table heads, as a reader sees them.
QSet<QString> HeadingsOf(const QString& html) {
  QSet<QString> headings;
  const QRegularExpression heading("<(h1|h2|th)[^>]*>([^<]*)</\\1>");
  for (const auto& match : heading.globalMatch(html)) {
    headings << HtmlText(match.captured(2)).trimmed();
  }
  return headings;
}

struct Heading {
  const char* german;
  const char* english;
};

constexpr Heading Headings[] = {
    {"Gemeinsame Einstellungen", "Shared settings"},
    {"Wert", "value"},
    {"Servogrenzen", "Servo limits"},
    {"untere, ms", "lower, ms"},
    {"obere, ms", "upper, ms"},
    {"Datensatz 1", "Data Set 1"},
    {"Datensatz 4", "Data Set 4"},
    {"Positionen", "Positions"},
    {"HLW", "Stabilizer"},
    {"Flügel", "Wing"},
    {"SR", "Rudder"},
    {"DT-Zeit, s", "Dethermalize delay, s"},
    {"Schritt", "Step"},
    {"Verzögerung, s", "Delay, s"},
    {"gesamt, s", "whole, s"},
    {"glider.vtl, mit nicht gespeicherten Änderungen", "glider.vtl, with changes not saved"},
};

TEST(SheetInGerman, HeadingsCaptionsAndFootersAreGerman) {
  const Translations german("de", {});
  const TimerImage image = Patterned(3);
  const ConfigurationSheet sheet(image, ConfigurationSheet::originOfEditedFile("/f/glider.vtl"),
                                 QDate(2026, 12, 14));
  const QString html = QString::fromUtf8(sheet.html());
  const QSet<QString> headings = HeadingsOf(html);
  for (const Heading& heading : Headings) {
    EXPECT_TRUE(headings.contains(heading.german)) << heading.german;
    EXPECT_FALSE(headings.contains(heading.english)) << heading.english;
  }
  const QString text = HtmlText(html);
  EXPECT_TRUE(text.contains("Fingerabdruck " + sheet.fingerprint()));
  EXPECT_FALSE(text.contains("Fingerprint"));
  EXPECT_TRUE(html.contains("<html lang=\"de\">"));
  EXPECT_TRUE(html.contains("<title>Skriptdiagramm, Datensatz 2</title>"));
  EXPECT_FALSE(html.contains("Script chart"));

  const QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ConfigurationSheet(image, "glider.vtl", {}).pdf());
  file.close();
  const int pages = PdfPages(pdf);
  ASSERT_GE(pages, 2);
  for (int page = 1; page <= pages; ++page) {
    const QString onPage = PdfText(pdf, page);
    EXPECT_TRUE(onPage.contains(QString("glider.vtl · Seite %1 von %2").arg(page).arg(pages)))
        << page;
    EXPECT_TRUE(onPage.contains("Fingerabdruck ")) << page;
    EXPECT_FALSE(onPage.contains(QRegularExpression("page \\d+ of"))) << page;
  }
}

TEST(SheetInGerman, OriginsWithoutAFileAreGerman) {
  const Translations german("de", {});
  EXPECT_EQ(ConfigurationSheet::originOfNothing().toStdString(), "noch in keiner Datei");
  EXPECT_EQ(
      ConfigurationSheet::originOfTimer(QDateTime(QDate(2026, 12, 14), QTime(8, 13))).toStdString(),
      "aus dem Timer gelesen, 2026-12-14 08:13");
}

// Words too long for a column would stand past the margin, where the page
// cuts them; pages too many would part a data set from its chart.
TEST(SheetInEveryLanguage, FitsItsPaperOnAtMostThreePages) {
  constexpr double Margin = 12.0 / 25.4 * 72.0;
  const QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  const TimerImage image = Patterned(200);
  for (const Translations::Language& language : Translations::languages()) {
    const Translations translations(language.code, {});
    const ConfigurationSheet sheet(image, ConfigurationSheet::originOfEditedFile("glider.vtl"),
                                   QDate(2026, 12, 14));
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
      SCOPED_TRACE(std::string(language.code) + (paper == QPageSize::A4 ? " A4" : " Letter"));
      QFile file(pdf);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(sheet.pdf(paper));
      file.close();
      const int pages = PdfPages(pdf);
      EXPECT_GE(pages, 1);
      EXPECT_LE(pages, 3);
      const QRectF printed = QRectF(QPointF(0, 0), QPageSize(paper).size(QPageSize::Point))
                                 .adjusted(Margin - 1, Margin - 1, 1 - Margin, 1 - Margin);
      const std::vector<PdfWord> words = PdfWords(pdf);
      ASSERT_GT(words.size(), 500u);
      QSet<int> pagesWithTheFingerprint;
      for (const PdfWord& word : words) {
        EXPECT_TRUE(printed.contains(word.box))
            << word.text.toStdString() << " on page " << word.page;
        if (word.text == sheet.fingerprint()) {
          pagesWithTheFingerprint << word.page;
        }
      }
      EXPECT_EQ(pagesWithTheFingerprint.size(), pages);
    }
  }
}

class SheetBoxesInGerman : public MainWindowFixture {
 protected:
  QTemporaryDir dir_;
  FileDialogRecorder dialogs_;
};

// A name of neither kind, and a folder where the file would go.
TEST_F(SheetBoxesInGerman, CannotSaveTheSheetSaysSoInGerman) {
  start();
  const QString file = dir_.filePath("glider.vtl");
  // A file whose values are all in range, so that opening it shows no box.
  TimerImage image;
  image.applyLimitDefaults();
  image.setWord(ImageOffset::alarmVoltage, 772);
  image.setWord(ImageOffset::minFlyVoltage, 778);
  WriteBytes(file.toStdString(), {image.bytes().begin(), image.bytes().end()});
  commands_->files().openFile(file);
  const Translations german("de", {});
  const QString text = dir_.filePath("glider.txt");
  const QString folder = dir_.filePath("folder.pdf");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.pdf"));
  dialogs_.answers = {text, folder};
  commands_->run([this] { return commands_->sheets().exportSheet(); });
  messages_.answers = {MessageAnswer::Yes};
  commands_->run([this] { return commands_->sheets().exportSheet(); });

  ASSERT_EQ(messages_.shown.size(), 3u);
  EXPECT_EQ(messages_.shown[0].text.toStdString(),
            QString("Das Datenblatt %1 kann nicht gespeichert werden").arg(text).toStdString());
  EXPECT_EQ(messages_.shown[0].detail.toStdString(),
            "Ein Datenblatt wird als PDF oder HTML geschrieben: Der Name endet auf .pdf oder "
            ".html.");
  // The file commands' question, in their translation.
  EXPECT_FALSE(messages_.shown[1].text.contains("already exists"))
      << messages_.shown[1].text.toStdString();
  EXPECT_EQ(messages_.shown[2].text.toStdString(),
            QString("Das Datenblatt %1 kann nicht gespeichert werden").arg(folder).toStdString());
  EXPECT_EQ(messages_.shown[2].detail.toStdString(),
            "Es ist keine Datei, die geschrieben werden kann.");
}

TEST_F(SheetBoxesInGerman, CannotSaveThePictureSaysSoInGerman) {
  ScriptChart chart(nullptr);
  const Translations german("de", {});
  const QString folder = dir_.filePath("chart.svg");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("chart.svg"));
  dialogs_.answers = {folder};
  messages_.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(ScriptPicture::save(chart, PictureFormat::Svg));

  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_FALSE(messages_.shown[0].text.contains("already exists"))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(messages_.shown[1].text.toStdString(),
            QString("Das Bild %1 kann nicht gespeichert werden").arg(folder).toStdString());
  EXPECT_EQ(messages_.shown[1].detail.toStdString(),
            "Es ist keine Datei, die geschrieben werden kann.");
}

}  // namespace
