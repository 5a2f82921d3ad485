// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QToolButton;

namespace vantrel {

// A numeric edit with an up-down control at its right edge. The edit takes
// digits only from the keyboard (a paste, a drop or an assistive tool can
// still bring any text); the up-down keeps a position that always lies within
// its range, on a value the field can hold, and writes it into the edit as a
// whole number.
//
// Whatever changes the text (keys, paste, drop, undo, an input method, the
// accessibility interface, the program), the text may be anything for a
// while, and the value kept follows it. Once the edit is left (the focus
// goes, Enter, an arrow, a store), it shows the value it keeps: the number
// typed, brought to the nearest value the field can hold (the nearest bound
// for a number outside the range), or the value it had before when the text
// holds no number.
class SpinEdit : public QWidget {
  Q_OBJECT

 public:
  struct Style {
    bool arrowKeys = true;  // the Up and Down keys in the edit step the position
    bool thousands = true;  // the text carries the locale's thousands separator
  };
  static constexpr Style StyleA{true, true};    // stabilizer column, shared settings
  static constexpr Style StyleH{false, true};   // wing and rudder columns
  static constexpr Style StyleB{false, false};  // dethermalize delays

  explicit SpinEdit(QWidget* parent = nullptr, Style style = StyleA);
  ~SpinEdit() override;

  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  // The largest value the field can hold that is not above the one given,
  // for fields that keep coarser steps than whole numbers; the arrows then
  // step from one such value to the next.
  void setHoldable(std::function<int(int)> holdable);

  // Brings the value into the range, onto a value the field can hold, and
  // writes it into the edit.
  void setPosition(int position);
  // The value the edit keeps: while the user is still typing, the value it
  // will show once left, so that a store in between writes nothing unseen.
  int position() const;
  // Ends the user's typing: the edit shows the value it keeps.
  void finishEdit();
  // The text was changed to something else than the edit last showed.
  bool typing() const;

  // After the arrow has been held for `afterMilliseconds`, each repeat takes
  // `increment` steps instead of 1.
  void setAcceleration(int afterMilliseconds, int increment);

  QString text() const;
  // The program's own text, taken as any other change of the text is; a
  // number the edit can keep as it is also becomes the position.
  void setText(const QString& text);
  // A text that stands for no value of the edit (a disabled edit's "0"): the
  // position stays as it was.
  void showInPlace(const QString& text);
  void setName(const QString& accessibleName);
  // A value as the edit writes it.
  QString shownText(int value) const;

  QLineEdit* edit() const { return edit_; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 signals:
  // Every change of the edit's text, the program's own changes included.
  void textChanged(const QString& text);
  // A change of the text that is not the edit showing its value: typing, a
  // paste, a drop, an assistive tool, setText.
  void edited(const QString& text);
  // Comes before textChanged when the text was not the edit's own and the
  // edit had not the focus (an assistive tool set it): no leaving the edit
  // will end that typing.
  void changedAway();
  // An edit of the user's ended on a position: typing finished (the edit
  // left, Enter, a store), or an arrow stepped.
  void positionChosen(bool byArrow);
  // With the reason, so that a focus the user gave can be told from one
  // that comes back when the window is activated again.
  void focusIn(Qt::FocusReason reason);
  void focusOut();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* makeArrow(Qt::ArrowType arrow, int direction);
  void step(int direction, bool heldLongEnough);
  bool heldLongEnough() const;
  bool arrowKeyPressed(const QKeyEvent& key);
  void writeOwnText(const QString& text);
  int kept(int value) const;
  int neighbour(int value, int direction) const;
  std::optional<int> parse(const QString& text) const;
  bool keyIsRefused(const QString& keyText) const;

  QLineEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
  Style style_;
  bool typing_ = false;   // the text changed since the edit last showed its position
  bool ownText_ = false;  // the edit is writing its own position
  std::function<int(int)> holdable_;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  int accelerateAfter_ = -1;
  int accelerateIncrement_ = 1;
  QElapsedTimer held_;  // since the arrow, button or key, went down
};

}  // namespace vantrel
