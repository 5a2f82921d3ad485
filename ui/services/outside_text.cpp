// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/outside_text.h"

#include <QDir>
#include <QFileInfo>

#include "config/printable_text.h"

namespace vantrel {

QString outsideText(const QString& text) {
  return outsideText(text.toStdString());
}

QString outsideText(const std::string& text) {
  return QString::fromStdString(PrintableText(text));
}

QString shownFileName(const QString& path) {
  return outsideText(QFileInfo(path).fileName());
}

QString shownPath(const QString& path) {
  return outsideText(QDir::toNativeSeparators(path));
}

}  // namespace vantrel
