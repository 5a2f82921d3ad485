// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QPageSize>
#include <QString>

#include "config/timer_image.h"

class QPagedPaintDevice;

namespace vantrel {

// One sheet of paper (at most three) that tells everything the image holds:
// a header naming where it came from, the date and the program's version;
// the shared settings and the servo limits with their units; for each data
// set its positions, dethermalize delays, hook-release steps and script
// chart; and on every page the image's fingerprint, so that a sheet can be
// matched to its file. The values are those `vantrelprog-cli show` lists.
class ConfigurationSheet {
  Q_DECLARE_TR_FUNCTIONS(vantrel::ConfigurationSheet)

 public:
  // `origin` heads the sheet: a file's name or where else the image came
  // from (see the two helpers).
  ConfigurationSheet(const TimerImage& image, QString origin, QDate date);

  static QString originOfFile(const QString& path);
  // A file's values with edits it does not hold: its fingerprint is not the
  // file's, and the sheet must not pass for it.
  static QString originOfEditedFile(const QString& path);
  static QString originOfTimer(const QDateTime& readAt);
  // Where the window has its image from, with no file and no read behind it.
  static QString originOfNothing();

  const QString& fingerprint() const { return fingerprint_; }

  // The sheet laid out on the device's pages. False when the device cannot
  // be painted on (a printer that went away).
  bool print(QPagedPaintDevice& device) const;
  // The paper of the user's country: Letter where inches are used, else A4.
  static QPageSize::PageSizeId localPaper();
  // The sheet as a PDF document, empty when it could not be made.
  QByteArray pdf(QPageSize::PageSizeId paper = localPaper()) const;
  // The sheet as one HTML page, its charts drawn in SVG.
  QByteArray html() const;

 private:
  static QString servoHead(int servo);
  QString body(bool svgCharts) const;
  QString header() const;
  QString sharedSettings() const;
  QString limits() const;
  QString dataSet(int n, bool svgCharts) const;
  QString positions(int n) const;
  QString dethermalizeDelays(int n) const;
  QString steps(int n) const;
  QString footer() const;
  QString pageFooter(int page, int pages) const;

  TimerImage image_;
  QString origin_;
  QDate date_;
  QString fingerprint_;
};

}  // namespace vantrel
