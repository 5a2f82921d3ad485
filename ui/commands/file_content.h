// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "config/timer_image.h"

namespace vantrel {

// Every byte of a plain file; none for a file that is not there, is no
// plain file (a device would never end) or cannot be read.
std::optional<QByteArray> fileContent(const QString& path);

// The image's bytes as a file holds them.
QByteArray imageContent(const TimerImage& image);

}  // namespace vantrel
