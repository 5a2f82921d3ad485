// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/configuration_sheet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <sstream>

#include "cli/command_line_tool.h"
#include "sheet_reader.h"
#include "tests/file_size_limit.h"
#include "tests/test_files.h"
#include "tests/test_images.h"
#include "ui/sheet/sheet_file.h"
#include "ui/sheet/sheet_of_file.h"

using namespace vantrel;
using namespace sheet_reader;

namespace {

// Images whose values take in every kind of field at its edges: flags that
// are no flags, go-to targets past the list, the power save off.
std::vector<TimerImage> Images() {
  TimerImage defaults;
  defaults.applyLimitDefaults();
  TimerImage powerSaveOff = Patterned(91);
  // Both changes go on top of the pattern, so the other fields keep their patterned values.
  powerSaveOff.setWord(ImageOffset::powerOffTimeout, 0);
  powerSaveOff.setByte(ImageOffset::goToTarget, 16);
  return {Patterned(0), Patterned(200), powerSaveOff, defaults};
}

QString Fingerprint(const QByteArray& bytes) {
  // The first 12 of the digest's 64 hex digits, which stand for its first 6 bytes.
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12);
}

QByteArray BytesAsQt(const TimerImage& image) {
  // The size is given because an image may hold zero bytes, which would otherwise end the text
  // early. The array is a copy and does not depend on `image` afterwards.
  return QByteArray(reinterpret_cast<const char*>(image.bytes().data()), TimerImage::Size);
}

class ConfigurationSheetTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }

  // Replaces a file of the same name, so loops can use one name for each image. The file is closed
  // on return, ready for the code under test to open by its path.
  QString write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path(name);
  }

  QStringList entries() const {
    // QDir::System brings in pipes and other special files, which a plain listing leaves out; the
    // list is sorted by name, so two listings can be compared directly.
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  }

  // What `show` says of a file, through the command-line tool.
  static std::string Show(const QString& file) {
    std::ostringstream out;
    std::ostringstream err;
    CommandLineTool(out, err, false).run({"show", file.toStdString()});
    return out.str();
  }

  QTemporaryDir dir_;
};

// Looks for each expected row in the part of the sheet where it belongs: shared rows before the
// first data set, the others within their own set. A value printed under the wrong data set
// therefore fails, even if the same row is right elsewhere.
void ExpectEveryRow(const QString& text, const TimerImage& image, const std::string& where) {
  const ExpectedRows rows = RowsOf(image);
  // If "Data Set 1" is not found, indexOf gives -1 and left returns the complete text; the rows of
  // the data sets then have to show the failure.
  const QString beforeDataSets = text.left(text.indexOf("Data Set 1"));
  for (const QString& row : rows.shared) {
    EXPECT_TRUE(HasRow(beforeDataSets, row)) << where << ": " << row.toStdString();
  }
  for (const auto& [n, setRows] : rows.dataSets) {
    const QString part = DataSetPart(text, n);
    for (const QString& row : setRows) {
      EXPECT_TRUE(HasRow(part, row)) << where << ", Data Set " << n << ": " << row.toStdString();
    }
  }
  // Guards the expectations themselves: a field added to ImageField::All() without a row in RowsOf
  // fails here instead of going unchecked.
  EXPECT_EQ(rows.fieldsUsed.size(), ImageField::All().size());
}

TEST_F(ConfigurationSheetTest, PdfSaysEveryValueTheFileAndTheFingerprintOnAtMostThreePages) {
  for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
    // Four images on two papers make eight sheets, each written over the one before.
    for (const TimerImage& image : Images()) {
      const QString fingerprint = Fingerprint(BytesAsQt(image));
      const ConfigurationSheet sheet(image, "glider.vtl", QDate(2026, 12, 14));
      const QString pdf = write("sheet.pdf", sheet.pdf(paper));
      const int pages = PdfPages(pdf);
      EXPECT_GE(pages, 1);
      EXPECT_LE(pages, 3);
      EXPECT_TRUE(PdfPageSize(pdf).contains(paper == QPageSize::A4 ? "A4" : "letter"));
      const QString text = PdfText(pdf);
      EXPECT_TRUE(text.startsWith("glider.vtl\n2026-12-14 \u00b7 VantrelProg "))
          << text.left(80).toStdString();
      // Pages are read one at a time, since a fingerprint on the first page alone would satisfy a
      // search through the whole text.
      for (int page = 1; page <= pages; ++page) {
        EXPECT_TRUE(PdfText(pdf, page).contains("Fingerprint " + fingerprint)) << page;
      }
      ExpectEveryRow(text, image, fingerprint.toStdString());
    }
  }
}

TEST_F(ConfigurationSheetTest, NoTextIsSmallerThanEightPoints) {
  const QString pdf = write("sheet.pdf", ConfigurationSheet(Patterned(5), "a.vtl", {}).pdf());
  const auto words = PdfWordHeights(pdf);
  // An extraction that finds few words or none would let the loop below pass without testing much.
  ASSERT_GT(words.size(), 500u);
  for (const auto& [word, height] : words) {
    EXPECT_GE(height, 8.0) << word.toStdString();
  }
}

TEST_F(ConfigurationSheetTest, HtmlSaysTheSameValues) {
  for (const TimerImage& image : Images()) {
    // The name holds characters that mean something in HTML. It must come back from HtmlText as
    // typed, which fails if the sheet writes them unescaped.
    const ConfigurationSheet sheet(image, "glider <&> \"one\".vtl", QDate(2026, 12, 14));
    const QString html = QString::fromUtf8(sheet.html());
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    // One drawing for each data set, no more and no fewer.
    EXPECT_EQ(html.count("<svg"), TimerImage::DataSetCount);
    const QString text = HtmlText(html);
    EXPECT_TRUE(text.contains("glider <&> \"one\".vtl\n2026-12-14 \u00b7 VantrelProg "))
        << text.left(120).toStdString();
    EXPECT_TRUE(text.contains("Fingerprint " + Fingerprint(BytesAsQt(image))));
    ExpectEveryRow(text, image, "html");
  }
}

// The sheet, `show` and a digest taken here agree on the file's bytes.
TEST_F(ConfigurationSheetTest, FingerprintAgreesWithShowAndTheFilesDigest) {
  for (const TimerImage& image : Images()) {
    const QString file = write("glider.vtl", BytesAsQt(image));
    const QString fingerprint = Fingerprint(BytesAsQt(image));
    // 14 characters of "fingerprint = ", 12 digits and the line end make 27, so this compares the
    // complete first line.
    EXPECT_EQ(Show(file).substr(0, 27), "fingerprint = " + fingerprint.toStdString() + "\n");
    std::ostringstream err;
    ASSERT_EQ(SheetOfFile::write(path("glider.pdf"), file, err), SheetOfFile::Written) << err.str();
    EXPECT_TRUE(PdfText(path("glider.pdf")).contains("Fingerprint " + fingerprint));
    // Name and date are left empty here and the fingerprint is still the same: it depends on the
    // image alone.
    EXPECT_EQ(ConfigurationSheet(image, {}, {}).fingerprint(), fingerprint);
  }
}

// `make` puts the input in place and returns its path; `says` is the text that must follow that
// path directly in the error message.
struct RefusedInput {
  const char* name;
  std::function<QString(const QTemporaryDir&)> make;
  const char* says;
};

TEST_F(ConfigurationSheetTest, RefusedInputWritesNothing) {
  // The pipe has no writer and /dev/zero has no end, so simply opening the one or reading the
  // other through would hang. They have to be told by their kind before they are read.
  const std::vector<RefusedInput> cases = {
      {"missing", [](const QTemporaryDir& d) { return d.filePath("none.vtl"); },
       ": No such file or directory"},
      {"short", [this](const QTemporaryDir&) { return write("short.vtl", QByteArray(5, '\1')); },
       " holds 5 bytes; a configuration holds 384; no sheet was written"},
      {"empty", [this](const QTemporaryDir&) { return write("empty.vtl", {}); },
       " holds 0 bytes; a configuration holds 384; no sheet was written"},
      {"folder",
       [](const QTemporaryDir& d) {
         QDir(d.path()).mkdir("folder.vtl");
         return d.filePath("folder.vtl");
       },
       ": it is a folder, not a file"},
      {"pipe",
       [](const QTemporaryDir& d) {
         ::mkfifo(d.filePath("pipe.vtl").toLocal8Bit().constData(), 0600);
         return d.filePath("pipe.vtl");
       },
       ": it is a named pipe, not a file"},
      {"device", [](const QTemporaryDir&) { return QString("/dev/zero"); },
       ": it is a device, not a file"},
  };
  for (const RefusedInput& refused : cases) {
    const QString input = refused.make(dir_);
    // Listed after `make` has run, so that the input counts as already there and only something
    // left by the refused sheet shows as a difference.
    const QStringList before = entries();
    for (const char* output : {"out.pdf", "out.html"}) {
      std::ostringstream err;
      EXPECT_EQ(SheetOfFile::write(path(output), input, err), SheetOfFile::Refused) << refused.name;
      const std::string said = err.str();
      EXPECT_NE(said.find(input.toStdString() + refused.says), std::string::npos)
          << refused.name << ": " << said;
      EXPECT_EQ(entries(), before) << refused.name;
    }
  }
}

TEST_F(ConfigurationSheetTest, LongerFileShowsItsFirstImage) {
  QByteArray bytes = BytesAsQt(Patterned(4));
  // 384 bytes of image and 16 more make the 400 in the message. The extra bytes bring a remark,
  // not a refusal.
  const QString file = write("long.vtl", bytes + QByteArray(16, '\7'));
  std::ostringstream err;
  EXPECT_EQ(SheetOfFile::write(path("long.html"), file, err), SheetOfFile::Written);
  EXPECT_NE(err.str().find("holds 400 bytes; the sheet shows its first 384"), std::string::npos);
  QFile html(path("long.html"));
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  // `bytes` is still the first 384 alone, so a fingerprint taken over all 400 would not match.
  EXPECT_TRUE(html.readAll().contains(("Fingerprint " + Fingerprint(bytes)).toUtf8()));
}

// A sheet that cannot be written leaves no part of itself, and a sheet it
// was to replace stays as it was.
TEST_F(ConfigurationSheetTest, UnwritableOutputLeavesNoPartialFile) {
  const QString input = write("glider.vtl", BytesAsQt(Patterned(8)));
  QDir(dir_.path()).mkdir("folder.pdf");
  const QString old = write("old.pdf", "the sheet of last week");
  const QStringList before = entries();
  // Three ways for the output to fail: its folder is missing, its folder is really a file, or a
  // folder already has its name.
  for (const QString& output :
       {path("no such folder/out.pdf"), path("glider.vtl/out.pdf"), path("folder.pdf")}) {
    std::ostringstream err;
    EXPECT_EQ(SheetOfFile::write(output, input, err), SheetOfFile::NotWritten)
        << output.toStdString();
    EXPECT_NE(err.str().find("Cannot write " + output.toStdString() + ": "), std::string::npos)
        << err.str();
    EXPECT_EQ(entries(), before);
  }
  {
    // Here the write starts and then runs into the limit of 2000 bytes, unlike the paths above,
    // which fail by their place. The input and the old sheet are written beforehand, so the limit
    // bears on the new sheet only.
    const FileSizeLimit full(2000);
    std::ostringstream err;
    EXPECT_EQ(SheetOfFile::write(old, input, err), SheetOfFile::NotWritten);
    EXPECT_NE(err.str().find("File too large"), std::string::npos) << err.str();
  }
  EXPECT_EQ(entries(), before);
  QFile kept(old);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  // The listing cannot show this: a sheet cut short under the old name would leave the same
  // entries.
  EXPECT_EQ(kept.readAll(), "the sheet of last week");
}

TEST_F(ConfigurationSheetTest, OutputNameMustSayPdfOrHtml) {
  const QString input = write("glider.vtl", BytesAsQt(Patterned(8)));
  // The last case has .pdf inside its name but not at its end, which is not enough.
  for (const char* name : {"sheet.txt", "sheet", "sheet.pdf.bak"}) {
    std::ostringstream err;
    EXPECT_EQ(SheetOfFile::write(path(name), input, err), SheetOfFile::Refused) << name;
    EXPECT_NE(err.str().find("the sheet's name ends in .pdf or .html"), std::string::npos);
    EXPECT_FALSE(QFile::exists(path(name)));
  }
  // Capitals do not matter, and the short .htm counts as HTML.
  EXPECT_EQ(SheetFile::formatOf("a.PDF"), SheetFile::Format::Pdf);
  EXPECT_EQ(SheetFile::formatOf("a.htm"), SheetFile::Format::Html);
}

// A name with an escape in it must not work on the terminal it is told on.
TEST_F(ConfigurationSheetTest, NamesAreToldWithTheirControlCharactersWrittenOut) {
  const QString input = write("glider.vtl", BytesAsQt(Patterned(8)));
  const QString hostile = "x\x1b[2J\n";
  const std::pair<QString, QString> runs[] = {
      {path(hostile + ".txt"), input},
      {path("sheet.pdf"), path(hostile + "none.vtl")},
      {path("sheet.pdf"), write(hostile + "short.vtl", QByteArray(5, 1))},
      {path(hostile + "/sheet.pdf"), input}};
  for (const auto& [output, file] : runs) {
    std::ostringstream err;
    EXPECT_NE(SheetOfFile::write(output, file, err), SheetOfFile::Written);
    const std::string said = err.str();
    EXPECT_NE(said.find("x\\x1b[2J\\n"), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

// The program itself, with no display to be had: the sheet is written and
// the program ends with the tool's exit statuses.
TEST_F(ConfigurationSheetTest, ProgramWritesTheSheetWithoutADisplay) {
  const QString input = write("glider.vtl", BytesAsQt(Patterned(8)));
  // Returns the exit code, or -1 after a crash, which matches none of the statuses expected below.
  const auto run = [](const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    program.setProcessEnvironment(environment);
    program.start(VANTREL_GUI_EXECUTABLE, arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  };
  EXPECT_EQ(run({"--sheet", path("glider.pdf"), input}), 0);
  EXPECT_TRUE(PdfText(path("glider.pdf")).startsWith("glider.vtl\n"));
  // The option takes its value after an equals sign as well as in the next argument.
  EXPECT_EQ(run({"--sheet=" + path("glider.html"), input}), 0);
  EXPECT_TRUE(QFile::exists(path("glider.html")));
  // 2 stands for a request that is refused, by a missing input or one argument too many; 1 stands
  // for a good input whose sheet cannot be written.
  EXPECT_EQ(run({"--sheet", path("none.pdf"), path("none.vtl")}), 2);
  EXPECT_EQ(run({"--sheet", path("x/none.pdf"), input}), 1);
  EXPECT_EQ(run({"--sheet", path("two.pdf"), input, input}), 2);
  EXPECT_FALSE(QFile::exists(path("none.pdf")));
  EXPECT_FALSE(QFile::exists(path("two.pdf")));
}

}  // namespace
