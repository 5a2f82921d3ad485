// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/script_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "ui/commands/whole_file.h"
#include "ui/services/file_dialog_service.h"
#include "ui/services/message_box_service.h"
#include "ui/services/outside_text.h"
#include "ui/widgets/script_chart.h"

namespace vantrel {

bool ScriptPicture::save(ScriptChart& chart, PictureFormat format) {
  const QString path = FileDialogService::getPictureFileName(
      &chart, format == PictureFormat::Png ? FileDialogKind::SavePng : FileDialogKind::SaveSvg);
  if (path.isEmpty()) {
    return false;
  }
  if (QFileInfo(path).exists() && !WholeFile::mayReplace(&chart, path)) {
    return false;
  }
  return write(chart, format, path);
}

bool ScriptPicture::write(ScriptChart& chart, PictureFormat format, const QString& path) {
  QString reason;
  const QByteArray data = bytes(chart, format, reason);
  if (!data.isEmpty() && WholeFile::write(data, path, reason)) {
    return true;
  }
  MessageBoxService::show(&chart, {tr("Cannot save the picture %1").arg(outsideText(path)),
                                   MessageIcon::Error, MessageButtons::Ok, reason});
  return false;
}

QByteArray ScriptPicture::bytes(const ScriptChart& chart, PictureFormat format, QString& reason) {
  return format == PictureFormat::Png ? png(chart, reason) : svg(chart, reason);
}

QSize ScriptPicture::size(const ScriptChart& chart) {
  return chart.size() + QSize(0, titleHeight(chart));
}

int ScriptPicture::titleHeight(const ScriptChart& chart) {
  return 2 * chart.fontMetrics().height();
}

// The title in bold, in the chart's text colour on its background.
void ScriptPicture::paint(const ScriptChart& chart, QPainter& painter) {
  const QPalette& palette = chart.palette();
  const int height = titleHeight(chart);
  painter.fillRect(QRect(0, 0, chart.width(), height), palette.color(QPalette::Base));
  QFont bold = chart.font();
  bold.setFamilies({QFontInfo(chart.font()).family()});
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(palette.color(QPalette::Text));
  painter.drawText(QRect(0, 0, chart.width(), height), Qt::AlignCenter | Qt::TextSingleLine,
                   chart.pictureTitle());
  painter.translate(0, height);
  chart.paintChart(painter, chart.size(), ScriptChart::Use::Picture);
}

// Drawn in the chart's pixels on an image of twice as many, so that text
// and lines stay sharp where the picture is printed or shown larger. The
// title also goes into the file's own title.
QByteArray ScriptPicture::png(const ScriptChart& chart, QString& reason) {
  QImage image(size(chart) * PngScale, QImage::Format_RGB32);
  image.setDevicePixelRatio(PngScale);
  const int dotsPerMeter = static_cast<int>(std::lround(chart.logicalDpiX() / 0.0254 * PngScale));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.setText("Title", chart.pictureTitle());
  image.setText("Description", chart.accessibleDescription());
  {
    QPainter painter(&image);
    paint(chart, painter);
  }
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) {
    reason = writer.errorString();
    return {};
  }
  return data;
}

// The drawing carries the title and the chart's description, so that the
// file reads as well as the window does.
QByteArray ScriptPicture::svg(const ScriptChart& chart, QString& reason) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size(chart));
  generator.setViewBox(QRect(QPoint(0, 0), size(chart)));
  generator.setTitle(chart.pictureTitle());
  generator.setDescription(chart.accessibleDescription());
  QPainter painter;
  if (!painter.begin(&generator)) {
    reason = tr("The drawing could not be started.");
    return {};
  }
  paint(chart, painter);
  painter.end();
  return data;
}

}  // namespace vantrel
