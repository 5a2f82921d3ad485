// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "config/message_text.h"

namespace vantrel {

// A text that the configuration or the timer link made, as the windows show
// it: each sentence in the language installed (English without one), with
// its values put in as they came.
QString translatedText(const MessageText& text);

}  // namespace vantrel
