#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

namespace vantrel {

// A numeric edit with an up-down control at its right edge. The edit takes
// digits only from the keyboard (a paste can still bring any text); the
// up-down keeps a position that always lies within its range and writes it
// into the edit as a whole number.
class SpinEdit : public QWidget {
  Q_OBJECT

 public:
  struct Style {
    bool arrowKeys = true;  // the Up and Down keys in the edit step the position
    bool thousands = true;  // the text carries the locale's thousands separator
  };
  static constexpr Style StyleA{true, true};    // stabilizer column, main window
  static constexpr Style StyleH{false, true};   // wing and rudder columns
  static constexpr Style StyleB{false, false};  // dethermalize delays

  // What a typed number outside the range does to the position.
  enum class OutOfRange { KeepPosition, NearestBound };

  explicit SpinEdit(QWidget* parent = nullptr, Style style = StyleA);

  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  void setOutOfRange(OutOfRange policy) { outOfRange_ = policy; }

  // Clamps into the range and writes the position into the edit.
  void setPosition(int position);
  int position() const { return position_; }

  // After the arrow has been held for `afterMilliseconds`, each repeat steps
  // by `increment` instead of 1.
  void setAcceleration(int afterMilliseconds, int increment);

  QString text() const;
  void setText(const QString& text);
  void setName(const QString& accessibleName);

  QLineEdit* edit() const { return edit_; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 signals:
  // Every change of the edit's text, the program's own changes included.
  void textChanged(const QString& text);
  void focusIn();
  void focusOut();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* makeArrow(Qt::ArrowType arrow, int direction);
  void step(int direction);
  void takeTextAsPosition(const QString& text);
  std::optional<int> parse(const QString& text) const;
  QString format(int value) const;
  bool keyIsRefused(const QString& keyText) const;

  QLineEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
  Style style_;
  OutOfRange outOfRange_ = OutOfRange::KeepPosition;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  int accelerateAfter_ = -1;
  int accelerateIncrement_ = 1;
  QElapsedTimer held_;
};

}  // namespace vantrel
