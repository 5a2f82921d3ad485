// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/translated_text.h"

#include <QCoreApplication>
#include <string>

namespace vantrel {

namespace {

// What lupdate gives the texts marked in namespace vantrel.
constexpr const char* MarkedContext = "vantrel";

}  // namespace

// The values go in after the translation, in one pass, so that a port's
// name holding "%2" stays as it is.
QString translatedText(const MessageText& text) {
  QString shown;
  for (const MessageText::Part& part : text.parts()) {
    shown += QString::fromStdString(
        part.source ? part.filled(QCoreApplication::translate(MarkedContext, part.source, nullptr,
                                                              part.count)
                                      .toStdString())
                    : part.english());
  }
  return shown;
}

}  // namespace vantrel
