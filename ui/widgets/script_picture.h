// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

class ScriptChart;

enum class PictureFormat { Png, Svg };

// The script chart as a file: a PNG picture of what is on the screen, or an
// SVG drawing of the same. The file is written the way configuration files
// are: whole or not at all.
class ScriptPicture {
 public:
  // Asks where, asks before replacing a file, writes, and says why when the
  // picture could not be saved. True when the file was written.
  static bool save(ScriptChart& chart, PictureFormat format);

  // The file's bytes; empty, with `reason` set, when they cannot be made.
  static QByteArray bytes(const ScriptChart& chart, PictureFormat format, QString& reason);

 private:
  static QByteArray png(const ScriptChart& chart, QString& reason);
  static QByteArray svg(const ScriptChart& chart, QString& reason);
  static bool write(ScriptChart& chart, PictureFormat format, const QString& path);
};

}  // namespace vantrel
