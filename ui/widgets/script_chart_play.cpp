// SPDX-License-Identifier: GPL-3.0-or-later
#include <QActionGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <array>
#include <utility>

#include "ui/widgets/number_text.h"
#include "ui/widgets/script_chart.h"

// Playing the script on the chart: its keys, its menu items and the cursor.
namespace vantrel {

namespace {

constexpr std::array<std::pair<int, const char*>, 3> Speeds = {
    {{1, QT_TRANSLATE_NOOP("vantrel::ScriptChart", "1\u00d7")},
     {2, QT_TRANSLATE_NOOP("vantrel::ScriptChart", "\u00bd\u00d7")},
     {4, QT_TRANSLATE_NOOP("vantrel::ScriptChart", "\u00bc\u00d7")}}};

}  // namespace

// Space plays and pauses; Escape stops a play, and only a play, so that
// otherwise it still closes the window; Home takes a play back to its start.
bool ScriptChart::playKey(int key) {
  switch (key) {
    case Qt::Key_Space:
      player_->state() == ScriptPlayer::State::Playing ? player_->pause() : player_->play();
      return true;
    case Qt::Key_Escape:
      if (!player_->active()) {
        return false;
      }
      player_->stop();
      return true;
    case Qt::Key_Home:
      if (!player_->active()) {
        return false;
      }
      player_->rewind();
      return true;
    default:
      return false;
  }
}

// Each item names its key after a tab, which the menu shows as its
// shortcut without taking the key: Escape and Space in the open menu stay
// the menu's own.
void ScriptChart::addPlayItems(QMenu& menu) {
  const auto withKey = [](const QString& text, Qt::Key key) {
    return text + '\t' + QKeySequence(key).toString(QKeySequence::NativeText);
  };
  menu.addSeparator();
  const bool playing = player_->state() == ScriptPlayer::State::Playing;
  menu.addAction(withKey(playing ? tr("&Pause") : tr("&Play"), Qt::Key_Space), this,
                 [this, playing] { playing ? player_->pause() : player_->play(); });
  QAction* stop =
      menu.addAction(withKey(tr("S&top"), Qt::Key_Escape), player_, &ScriptPlayer::stop);
  stop->setEnabled(player_->active());
  QAction* rewind =
      menu.addAction(withKey(tr("Back to &Start"), Qt::Key_Home), player_, &ScriptPlayer::rewind);
  rewind->setEnabled(player_->active());
  QMenu* speeds = menu.addMenu(tr("Play Spee&d"));
  auto* group = new QActionGroup(speeds);
  for (const auto& [slowdown, name] : Speeds) {
    QAction* speed =
        speeds->addAction(tr(name), player_, [this, slowdown] { player_->setSlowdown(slowdown); });
    speed->setCheckable(true);
    speed->setChecked(player_->slowdown() == slowdown);
    group->addAction(speed);
  }
  QAction* servos = menu.addAction(tr("Move the servos \u2014 model on the bench, hands clear"),
                                   this, &ScriptChart::setMovesServos);
  servos->setCheckable(true);
  servos->setChecked(movesServos_);
}

void ScriptChart::setMovesServos(bool on) {
  if (on != movesServos_) {
    movesServos_ = on;
    emit movesServosChanged(on);
  }
}

// A line where the play is, the step being played framed, and the time so
// far with any word about the play in the corner above the plot. A step
// without delay has no time of its own: the line stands in its middle.
void ScriptChart::paintPlay(QPainter& painter, const Layout& layout) const {
  const int step = player_->step();
  const double seconds = static_cast<double>(player_->time()) / 1e6;
  const QColor mark = palette().color(QPalette::Highlight);
  if (step >= 1 && step <= drawnSteps()) {
    const QRect area = stepArea(size(), step);
    painter.setPen(QPen(mark, 2));
    painter.drawRect(area.adjusted(1, 1, -1, -1));
    const int x = script_.delaySeconds(step) > 0 ? xAt(layout, static_cast<float>(seconds))
                                                 : area.center().x();
    painter.drawLine(x, layout.plot.top(), x, layout.plot.bottom());
  }
  QString text = tr("%1 s").arg(NumberText(locale()).decimal(seconds, 2));
  if (!player_->notice().isEmpty()) {
    text += "   " + player_->notice();
  }
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QRect(layout.plot.left(), 0, width(), fontMetrics().height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace vantrel
