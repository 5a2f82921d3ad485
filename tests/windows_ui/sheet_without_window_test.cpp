// SPDX-License-Identifier: GPL-3.0-or-later
// VantrelProg --sheet on Windows: the sheet carries its text, set in the
// system's fonts and embedded, as it does elsewhere.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/test_files.h"
#include "tests/test_images.h"

using namespace vantrel;

TEST(SheetWithoutWindow, TheSheetEmbedsTheFontsItsTextIsSetIn) {
  QTemporaryDir dir;
  const QString image = dir.filePath("glider.vtl");
  WriteBytes(image.toStdString(), BytesOf(Patterned(3)));
  const QString sheet = dir.filePath("glider.pdf");
  QProcess program;
  program.start(VANTREL_GUI_EXECUTABLE, {"--sheet", sheet, image});
  ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  QFile pdf(sheet);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.contains("/FontFile2")) << "no font is embedded: the sheet has no text";
}
