// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/script_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <span>

#include "config/write_file_atomically.h"
#include "ui/commands/file_path.h"
#include "ui/services/file_dialog_service.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/script_chart.h"

namespace vantrel {

bool ScriptPicture::save(ScriptChart& chart, PictureFormat format) {
  const QString path = FileDialogService::getPictureFileName(
      &chart, format == PictureFormat::Png ? FileDialogKind::SavePng : FileDialogKind::SaveSvg);
  if (path.isEmpty()) {
    return false;
  }
  if (QFileInfo(path).exists()) {
    const QString question =
        QString("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    if (MessageBoxService::show(&chart, {question, MessageIcon::Warning, MessageButtons::YesNo}) !=
        MessageAnswer::Yes) {
      return false;
    }
  }
  return write(chart, format, path);
}

bool ScriptPicture::write(ScriptChart& chart, PictureFormat format, const QString& path) {
  QString reason;
  const QByteArray data = bytes(chart, format, reason);
  if (!data.isEmpty()) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(data.constData());
    const FileOutcome written = WriteFileAtomically(
        toFilePath(path), std::span(first, static_cast<std::size_t>(data.size())), FileTail::Drop);
    if (written.done()) {
      return true;
    }
    // A folder or a device by that name gives no system reason of its own.
    reason = written.reason.empty() ? QString("It is not a file that can be written.")
                                    : QString::fromLocal8Bit(written.reason);
  }
  MessageBoxService::show(&chart, {QString("Cannot save the picture %1").arg(path),
                                   MessageIcon::Error, MessageButtons::Ok, reason});
  return false;
}

QByteArray ScriptPicture::bytes(const ScriptChart& chart, PictureFormat format, QString& reason) {
  return format == PictureFormat::Png ? png(chart, reason) : svg(chart, reason);
}

QByteArray ScriptPicture::png(const ScriptChart& chart, QString& reason) {
  QImage image(chart.size(), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    chart.paintChart(painter, image.size());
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

// The drawing carries the chart's name and its description, so that the
// file reads as well as the window does.
QByteArray ScriptPicture::svg(const ScriptChart& chart, QString& reason) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(chart.size());
  generator.setViewBox(QRect(QPoint(0, 0), chart.size()));
  generator.setTitle(ScriptChart::Name);
  generator.setDescription(chart.accessibleDescription());
  QPainter painter;
  if (!painter.begin(&generator)) {
    reason = "The drawing could not be started.";
    return {};
  }
  chart.paintChart(painter, chart.size());
  painter.end();
  return data;
}

}  // namespace vantrel
