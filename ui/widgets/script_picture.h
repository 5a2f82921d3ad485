// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

class QPainter;

namespace vantrel {

class ScriptChart;

enum class PictureFormat { Png, Svg };

// The script chart as a file: a PNG picture at twice the screen's
// resolution, or an SVG drawing of the same. Either carries a title above
// the chart that names the file and the data set, and leaves out the
// selection, which belongs to the window. The file is written the way
// configuration files are: whole or not at all.
class ScriptPicture {
  Q_DECLARE_TR_FUNCTIONS(vantrel::ScriptPicture)

 public:
  static constexpr int PngScale = 2;

  // Asks where, asks before replacing a file, writes, and says why when the
  // picture could not be saved. True when the file was written.
  static bool save(ScriptChart& chart, PictureFormat format);

  // The file's bytes; empty, with `reason` set, when they cannot be made.
  static QByteArray bytes(const ScriptChart& chart, PictureFormat format, QString& reason);

  // The picture's size in the chart's own pixels: the chart with the title
  // above it.
  static QSize size(const ScriptChart& chart);
  static int titleHeight(const ScriptChart& chart);

 private:
  static QByteArray png(const ScriptChart& chart, QString& reason);
  static QByteArray svg(const ScriptChart& chart, QString& reason);
  static void paint(const ScriptChart& chart, QPainter& painter);
  static bool write(ScriptChart& chart, PictureFormat format, const QString& path);
};

}  // namespace vantrel
