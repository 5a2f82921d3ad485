// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sheet/configuration_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <utility>

#include "config/image_field.h"
#include "config/image_fingerprint.h"
#include "config/step_script.h"
#include "ui/sheet/sheet_chart.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/field_names.h"

namespace vantrel {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double DotsPerMeterAt72Dpi = PointsPerInch / 0.0254;
constexpr int BodyPoints = 9;
constexpr int FooterPoints = 8;
constexpr double FooterHeight = 18.0;
constexpr double MarginMillimetres = 12.0;
constexpr const char* ServoNames[] = {"stabilizer", "wing", "rudder"};

// For a browser; the page layout below gets the same look from the
// attributes, which it reads better than style sheets.
constexpr const char* PageStyle =
    "body { font-family: sans-serif; font-size: 9pt; }\n"
    "h1 { font-size: 14pt; margin: 0; } h2 { font-size: 11pt; margin: 10pt 0 3pt 0; }\n"
    "table { border-collapse: collapse; } th, td { padding: 1pt 4pt; }\n"
    "td.n { text-align: right; } th { text-align: left; background: #e8e8e8; }\n";

const ImageField& Field(const std::string& name) {
  return *ImageField::Named(name);
}

// A row of a servo's values: its caption, with the unit where its values
// have one ("Tow delay, ms").
QString RowCaption(const ImageField& field) {
  const QString caption = FieldHelp::text(field.shortCaption());
  const QString unit = FieldHelp::text(field.shownUnit());
  return unit.isEmpty() ? caption : caption + ", " + unit;
}

QString Escaped(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

QString Cell(const QString& text) {
  // The text is inserted as HTML, so callers pass field values through Escaped() first.
  return "<td class=\"n\" align=\"right\">" + text + "</td>";
}

// Its text is plain, as its translation is.
QString Head(const QString& text) {
  return "<th align=\"left\" bgcolor=\"#e8e8e8\">" + text.toHtmlEscaped() + "</th>";
}

QString Table(const QString& rows) {
  return "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" style=\"border-color: #a0a0a0;"
         " border-style: solid;\">" +
         rows + "</table>";
}

// A table without borders holds the two parts, as the page layout knows tables but not the newer
// ways of placing blocks; the empty middle cell is the gap.
QString SideBySide(const QString& left, const QString& right) {
  return "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"top\">" + left +
         "</td><td width=\"16\"></td><td valign=\"top\">" + right + "</td></tr></table>";
}

}  // namespace

// The sheet works on its own copy of the image, and the fingerprint is taken once from the same
// image, so values and fingerprint belong together even if the caller's image changes later.
ConfigurationSheet::ConfigurationSheet(const TimerImage& image, QString origin, QDate date)
    : image_(image),
      origin_(std::move(origin)),
      date_(date),
      fingerprint_(QString::fromStdString(ImageFingerprint(image))) {}

QPageSize::PageSizeId ConfigurationSheet::localPaper() {
  // Only the US system selects Letter; the UK's imperial system gets A4.
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                            : QPageSize::A4;
}

QString ConfigurationSheet::originOfFile(const QString& path) {
  return QFileInfo(path).fileName();
}

QString ConfigurationSheet::originOfEditedFile(const QString& path) {
  return tr("%1, with changes not saved").arg(originOfFile(path));
}

QString ConfigurationSheet::originOfTimer(const QDateTime& readAt) {
  //: The sheet's heading for what was read from the timer; %1 is the date and time.
  return tr("read from the timer, %1").arg(readAt.toString("yyyy-MM-dd HH:mm"));
}

QString ConfigurationSheet::originOfNothing() {
  //: The sheet's heading for a configuration that no file holds yet.
  return tr("in no file yet");
}

QString ConfigurationSheet::body(bool svgCharts) const {
  QString text = header() + SideBySide(sharedSettings(), limits());
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    text += dataSet(n, svgCharts);
  }
  return text;
}

QString ConfigurationSheet::header() const {
  // The arg() call with several strings fills all places in one pass, so a "%2" inside a file's
  // name stays text and is not taken for a place to fill.
  return QString("<h1 style=\"font-size: 14pt;\">%1</h1><p>%2 &middot; %3 %4</p>")
      .arg(origin_.toHtmlEscaped(), date_.toString(Qt::ISODate), "VantrelProg", VANTREL_VERSION);
}

// Two tables of a data set stand side by side, three servo columns each: in
// a language whose servo names run long, the translation gives the short
// form its flyers write.
QString ConfigurationSheet::servoHead(int servo) {
  switch (servo) {
    case 0:
      //: The stabilizer's column in the sheet's tables, two of which share the paper's width
      //: with three servo columns each: as short as flyers write it (an abbreviation is fine).
      return tr("Stabilizer", "column");
    case 1:
      //: The wing servo's column in the sheet's tables: as short as flyers write it.
      return tr("Wing", "column");
    default:
      break;
  }
  //: The rudder's column in the sheet's tables: as short as flyers write it.
  return tr("Rudder", "column");
}

QString ConfigurationSheet::sharedSettings() const {
  //: The head of the column of the shared settings' values.
  const QString value = tr("value");
  QString rows = "<tr>" + Head(tr("Shared settings")) + Head(value) + "</tr>";
  for (const ImageField& field : ImageField::All()) {
    if (field.group() == ImageField::Group::Shared) {
      rows += QString("<tr><td>%1</td>%2</tr>")
                  .arg(FieldHelp::text(field.shortCaption()),
                       Cell(FieldNames::listed(field, image_).toHtmlEscaped()));
    }
  }
  return Table(rows);
}

QString ConfigurationSheet::limits() const {
  //: The head of the table of the servos' pulse limits, beside its columns "lower, ms" and
  //: "upper, ms".
  const QString heads = Head(tr("Servo limits"));
  //: The servos' lower pulse limits, in milliseconds.
  const QString lower = Head(tr("lower, ms"));
  //: The servos' upper pulse limits, in milliseconds.
  QString rows = "<tr>" + heads + lower + Head(tr("upper, ms")) + "</tr>";
  for (int servo = 0; servo < ServoCount; ++servo) {
    const std::string name = std::string("limits.") + ServoNames[servo];
    rows += QString("<tr><td>%1</td>%2%3</tr>")
                .arg(servoHead(servo), Cell(Escaped(Field(name + ".lower").shownValue(image_))),
                     Cell(Escaped(Field(name + ".upper").shownValue(image_))));
  }
  return Table(rows);
}

// Data sets 2 and 4 open a page: two data sets fill one. The chart stands
// beside the steps it draws, under the positions.
QString ConfigurationSheet::dataSet(int n, bool svgCharts) const {
  const bool newPage = n % 2 == 0;
  const QString chart = svgCharts ? SheetChart(image_).svg(n)
                                  : QString("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                                        .arg(SheetChart::source(n))
                                        .arg(SheetChart::Width)
                                        .arg(SheetChart::Height);
  return QString("<h2 style=\"font-size: 11pt;%1\">%2</h2>")
             .arg(newPage ? " page-break-before: always;" : "",
                  FieldNames::dataSet(n).toHtmlEscaped()) +
         SideBySide(steps(n), positions(n) + dethermalizeDelays(n) + chart);
}

QString ConfigurationSheet::positions(int n) const {
  //: The head of the column of a data set's servo position rows.
  QString rows = "<tr>" + Head(tr("Positions"));
  for (int servo = 0; servo < ServoCount; ++servo) {
    rows += Head(servoHead(servo));
  }
  rows += "</tr>";
  // A row's three servos stand side by side in the record, stabilizer first.
  for (const ImageField& field : ImageField::All()) {
    if (field.dataSet() != n || field.step() != 0 || field.servo() != Servo::Stabilizer) {
      continue;
    }
    rows += QString("<tr><td>%1</td>").arg(RowCaption(field));
    for (std::size_t servo = 0; servo < ServoCount; ++servo) {
      rows += Cell(Escaped(ImageField::At(field.offset() + servo).shownValue(image_)));
    }
    rows += "</tr>";
  }
  return Table(rows);
}

QString ConfigurationSheet::dethermalizeDelays(int n) const {
  const std::string prefix = "dataset" + std::to_string(n) + ".dethermalize_delay";
  QString heads = "<tr>" + Head(tr("Dethermalize delay, s"));
  QString values = "<tr><td></td>";
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    heads += Head(QString::number(index));
    values += Cell(Escaped(Field(prefix + std::to_string(index)).shownValue(image_)));
  }
  return "<p></p>" + Table(heads + "</tr>" + values + "</tr>") + "<p></p>";
}

// "whole" is the running time at the end of each step, as the page's grid
// shows it: blank past the script's last step.
QString ConfigurationSheet::steps(int n) const {
  TimerImage image = image_;
  const StepScript script = StepScript::fromRecord(image.dataSet(n));
  const std::string prefix = "dataset" + std::to_string(n) + ".";
  QString rows = "<tr>" + Head(tr("Step"));
  for (int servo = 0; servo < ServoCount; ++servo) {
    rows += Head(servoHead(servo));
  }
  rows += Head(tr("Delay, s"));
  //: "whole": the running time from the launch to the end of each step, in seconds.
  rows += Head(tr("whole, s")) + "</tr>";
  for (int step = 1; step <= StepScript::StepCount; ++step) {
    const std::string stepName =
        prefix + QString("step%1.").arg(step, 2, 10, QChar('0')).toStdString();
    rows += "<tr>" + Cell(QString::number(step));
    for (const char* servo : ServoNames) {
      rows += Cell(Escaped(Field(stepName + servo).shownValue(image_)));
    }
    rows += Cell(Escaped(Field(stepName + "delay").shownValue(image_)));
    rows += Cell(step <= script.lastStep()
                     ? QString::asprintf("%.2f", static_cast<double>(script.endTime(step)))
                     : QString());
    rows += "</tr>";
  }
  return Table(rows);
}

QString ConfigurationSheet::footer() const {
  //: %1 is the image's fingerprint, twelve hexadecimal digits that match the sheet to its file.
  return tr("Fingerprint %1").arg(fingerprint_);
}

QString ConfigurationSheet::pageFooter(int page, int pages) const {
  //: %1 names the file or where else the image came from.
  return tr("%1 · page %2 of %3").arg(origin_, QString::number(page), QString::number(pages));
}

QByteArray ConfigurationSheet::html() const {
  const QString page =
      QString(
          "<!DOCTYPE html>\n<html lang=\"%5\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<title>%1</title>\n<style>\n%2</style>\n</head>\n<body>\n%3\n<p>%4</p>\n</body>\n"
          "</html>\n")
          .arg(origin_.toHtmlEscaped(), PageStyle, body(true), footer().toHtmlEscaped(),
               //: The code of this translation's language, for the HTML page's lang
               //: attribute (de, fr, zh-CN): the tag browsers and screen readers go by.
               tr("en"));
  return page.toUtf8();
}

// The writer lives in an inner block, so it is finished with the buffer before the bytes are
// returned. After a failed print() the result is empty, not a partial document, and
// SheetFile::write() relies on that.
QByteArray ConfigurationSheet::pdf(QPageSize::PageSizeId paper) const {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(origin_);
    writer.setCreator("VantrelProg");
    writer.setPageLayout(QPageLayout(
        QPageSize(paper), QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter));
    if (!print(writer)) {
      return {};
    }
  }
  return data;
}

// The document is laid out in points, on a device of 72 dots an inch, and
// drawn scaled onto the page: a printer of any resolution gets the same
// pages, and the page count is known before the first one is printed.
bool ConfigurationSheet::print(QPagedPaintDevice& device) const {
  QImage pointDevice(1, 1, QImage::Format_RGB32);
  pointDevice.setDotsPerMeterX(static_cast<int>(DotsPerMeterAt72Dpi + 0.5));
  pointDevice.setDotsPerMeterY(static_cast<int>(DotsPerMeterAt72Dpi + 0.5));
  SheetChart charts(image_);
  QTextDocument document;
  document.documentLayout()->setPaintDevice(&pointDevice);
  document.documentLayout()->registerHandler(QTextFormat::ImageObject, &charts);
  QFont font("DejaVu Sans");
  font.setPointSize(BodyPoints);
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setHtml(body(false));
  const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
  const double bodyHeight = paper.height() - FooterHeight;
  document.setPageSize(QSizeF(paper.width(), bodyHeight));
  const int pages = document.pageCount();
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  painter.scale(device.logicalDpiX() / PointsPerInch, device.logicalDpiY() / PointsPerInch);
  QFont footerFont = font;
  footerFont.setPixelSize(FooterPoints);
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !device.newPage()) {
      return false;
    }
    const QRectF area(0, page * bodyHeight, paper.width(), bodyHeight);
    painter.save();
    painter.translate(0, -area.top());
    painter.setClipRect(area);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.setFont(footerFont);
    painter.setPen(Qt::black);
    const QRectF footerArea(0, bodyHeight, paper.width(), FooterHeight);
    painter.drawText(footerArea, Qt::AlignLeft | Qt::AlignBottom, footer());
    painter.drawText(footerArea, Qt::AlignRight | Qt::AlignBottom, pageFooter(page + 1, pages));
  }
  return painter.end();
}

}  // namespace vantrel
