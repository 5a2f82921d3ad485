// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <QTest>
#include <QWidget>

namespace vantrel {

// A window on show and active, or a reason why not.
inline bool bringUp(QWidget& window, benchmark::State& state) {
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    state.SkipWithError("the window did not come up");
    return false;
  }
  return true;
}

}  // namespace vantrel
