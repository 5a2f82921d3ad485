// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QWidget;

namespace vantrel {

// A file made in memory, the sheet or a picture of the chart, written the
// way configuration files are: whole or not at all, and over a file of that
// name only once the user has said so, as every save asks.
class WholeFile {
  Q_DECLARE_TR_FUNCTIONS(vantrel::WholeFile)

 public:
  // Asks over `parent` whether the file at `path` may be replaced; true for
  // Yes.
  static bool mayReplace(QWidget* parent, const QString& path);
  // True when the file holds `data`; otherwise `reason` says why, and no
  // file of that name was made or changed.
  static bool write(const QByteArray& data, const QString& path, QString& reason);
};

}  // namespace vantrel
