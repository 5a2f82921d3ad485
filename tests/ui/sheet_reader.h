// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "config/image_field.h"
#include "config/step_script.h"
#include "config/timer_image.h"

// Reads a written sheet back the way a user's tools see it: a PDF through
// poppler's pdftotext and pdfinfo, an HTML page through its text.
namespace sheet_reader {

inline QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Each line's words joined by single spaces, so that a table row reads as
// one line whatever its column widths.
inline QString Collapsed(QString text) {
  // The PDF's ligatures read back as the letters they join.
  text.replace(QChar(0xfb00), "ff").replace(QChar(0xfb01), "fi").replace(QChar(0xfb02), "fl");
  QStringList lines;
  for (const QString& line : text.split('\n')) {
    lines << line.simplified();
  }
  return lines.join('\n');
}

inline QString PdfText(const QString& path, int page = 0) {
  QStringList arguments{"-layout"};
  if (page > 0) {
    arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  }
  return Collapsed(Run("pdftotext", arguments << path << "-"));
}

inline int PdfPages(const QString& path) {
  const QRegularExpressionMatch match =
      QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption)
          .match(Run("pdfinfo", {path}));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

inline QString PdfPageSize(const QString& path) {
  const QRegularExpressionMatch match =
      QRegularExpression("^Page size:\\s+(.*)$", QRegularExpression::MultilineOption)
          .match(Run("pdfinfo", {path}));
  return match.captured(1);
}

// The words of the page with the height of their boxes, in points.
inline std::vector<std::pair<QString, double>> PdfWordHeights(const QString& path) {
  const QString boxes = Run("pdftotext", {"-bbox", path, "-"});
  std::vector<std::pair<QString, double>> words;
  const QRegularExpression word(
      "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
      "yMax=\"([\\d.]+)\">([^<]*)</word>");
  for (const auto& match : word.globalMatch(boxes)) {
    words.emplace_back(match.captured(3),
                       match.captured(2).toDouble() - match.captured(1).toDouble());
  }
  return words;
}

// The words of every page with their boxes, in points from the paper's top
// left corner.
struct PdfWord {
  QString text;
  int page;
  QRectF box;
};

inline std::vector<PdfWord> PdfWords(const QString& path) {
  const QString boxes = Run("pdftotext", {"-bbox", path, "-"});
  std::vector<PdfWord> words;
  const QRegularExpression item(
      "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
      "yMax=\"([\\d.]+)\">([^<]*)</word>");
  int page = 0;
  for (const auto& match : item.globalMatch(boxes)) {
    if (match.captured(5).isNull()) {
      ++page;
      continue;
    }
    words.push_back({match.captured(5), page,
                     QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                            QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
  }
  return words;
}

// An HTML page's text, each table row and paragraph on a line of its own;
// its drawings are left out, their words being no values.
inline QString HtmlText(QString html) {
  for (const char* part : {"<head>.*?</head>", "<svg.*?</svg>"}) {
    html.remove(QRegularExpression(part, QRegularExpression::DotMatchesEverythingOption));
  }
  html.replace(QRegularExpression("</t[dh]>"), " ");
  html.replace(QRegularExpression("</tr>|</p>|</h1>|</h2>"), "\n");
  html.remove(QRegularExpression("<[^>]*>"));
  html.replace("&middot;", "\u00b7")
      .replace("&lt;", "<")
      .replace("&gt;", ">")
      .replace("&quot;", "\"")
      .replace("&amp;", "&");
  return Collapsed(html);
}

// Whether `row` stands in `text` as whole words, in its order on one line;
// pdftotext may join a number and its unit where the gap is narrow.
inline bool HasRow(const QString& text, const QString& row) {
  QStringList words;
  for (const QString& word : row.split(' ')) {
    words << QRegularExpression::escape(word);
  }
  return QRegularExpression("(^| )" + words.join(" ?") + "( |$)",
                            QRegularExpression::MultilineOption)
      .match(text)
      .hasMatch();
}

// What a sheet must say of an image, row by row, each row as its words:
// every field `show` lists appears in exactly one of them, with the value
// `show` gives it.
struct ExpectedRows {
  QStringList shared;                     // before the first data set
  std::map<int, QStringList> dataSets;    // 1..4
  std::map<std::string, int> fieldsUsed;  // how often a field's value was placed
};

inline ExpectedRows RowsOf(const vantrel::TimerImage& image) {
  using vantrel::ImageField;
  std::map<std::string, const ImageField*> byName;
  for (const ImageField& field : ImageField::All()) {
    byName.emplace(field.name(), &field);
  }
  ExpectedRows rows;
  const auto value = [&](const std::string& name) {
    ++rows.fieldsUsed[name];
    return QString::fromStdString(byName.at(name)->shownValue(image));
  };
  const auto listed = [&](const std::string& name) {
    ++rows.fieldsUsed[name];
    return QString::fromStdString(byName.at(name)->listedValue(image));
  };
  const std::vector<std::pair<const char*, const char*>> shared = {
      {"sound", "Sound"},
      {"led", "LED"},
      {"rdt", "RDT"},
      {"tow_error_timeout", "Tow error timeout"},
      {"accelerate_error_timeout", "Accelerate error timeout"},
      {"go_to", "Go to"},
      {"power_off_timeout", "Power off timeout"},
      {"min_fly_voltage", "Min. fly voltage"},
      {"alarm_voltage", "Alarm voltage"},
  };
  for (const auto& [name, label] : shared) {
    rows.shared << QString("%1 %2").arg(label, listed(name));
  }
  const std::vector<std::pair<const char*, const char*>> servos = {
      {"stabilizer", "Stabilizer"}, {"wing", "Wing"}, {"rudder", "Rudder"}};
  for (const auto& [servo, label] : servos) {
    const std::string name = std::string("limits.") + servo;
    rows.shared << QString("%1 %2 %3").arg(label, value(name + ".lower"), value(name + ".upper"));
  }
  const std::vector<std::pair<const char*, const char*>> positions = {
      {"delayed_position", "Delayed position"},
      {"tow_delay", "Tow delay, ms"},
      {"tow_position", "Tow position"},
      {"circle_position", "Circle position"},
      {"accelerate_position", "Accelerate position"},
      {"detherm_position", "Detherm. position"},
  };
  vantrel::TimerImage copy = image;
  for (int n = 1; n <= vantrel::TimerImage::DataSetCount; ++n) {
    const std::string prefix = "dataset" + std::to_string(n) + ".";
    QStringList& set = rows.dataSets[n];
    for (const auto& [row, label] : positions) {
      QString line = label;
      for (const auto& servo : servos) {
        line += " " + value(prefix + row + "." + servo.first);
      }
      set << line;
    }
    QString delays;
    for (int index = 0; index < 4; ++index) {
      delays += " " + value(prefix + "dethermalize_delay" + std::to_string(index));
    }
    set << delays.trimmed();
    const vantrel::StepScript script = vantrel::StepScript::fromRecord(copy.dataSet(n));
    for (int step = 1; step <= vantrel::StepScript::StepCount; ++step) {
      const std::string stepName =
          prefix + QString("step%1.").arg(step, 2, 10, QChar('0')).toStdString();
      QString line = QString::number(step);
      for (const auto& servo : servos) {
        line += " " + value(stepName + servo.first);
      }
      line += " " + value(stepName + "delay");
      if (step <= script.lastStep()) {
        line += " " + QString::asprintf("%.2f", static_cast<double>(script.endTime(step)));
      }
      set << line;
    }
  }
  return rows;
}

// The part of a sheet's text from data set n's heading to the next one.
inline QString DataSetPart(const QString& text, int n) {
  const qsizetype start = text.indexOf(QString("Data Set %1").arg(n));
  const qsizetype end = text.indexOf(QString("Data Set %1").arg(n + 1));
  return start < 0 ? QString() : text.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace sheet_reader
