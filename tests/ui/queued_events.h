// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

// Runs the events queued before now, and what they do in turn before the
// marker queued behind them: once it comes back, whatever they asked for has
// happened. False if it did not come back within `bound` milliseconds.
inline bool runQueuedEvents(int bound = 30000) {
  bool reached = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([&reached] { return reached; }, bound);
}
