#pragma once

#include <QIcon>

namespace vantrel {

// The application icon: a glider over a timer dial, drawn at 16, 32 and 48
// pixels so that no image files need to travel with the program.
class AppIcon {
 public:
  static QIcon make();

 private:
  static QPixmap draw(int size);
};

}  // namespace vantrel
