// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "config/image_difference.h"
#include "config/timer_image.h"
#include "link/serial_port.h"
#include "link/transfer_observer.h"
#include "link/transfer_outcome.h"

namespace vantrel {

// The transfers between an image and the timer on an open port, each from
// its first command to its last byte, reporting to `observer`. None closes
// the port, except to take a stop at once; none shows anything.

// Reads the whole image into `image`, which changes only when every byte
// came; a read back after a write is the phase `Verify`.
TransferOutcome ReadOut(SerialPort& port, TimerImage& image, TransferObserver& observer,
                        TransferStep step = TransferStep::Read);

// Reads the limits block into `image`; nothing else of it changes.
TransferOutcome ReadLimits(SerialPort& port, TimerImage& image, TransferObserver& observer);

// Writes the limits block of `image`, then reads it back into `readBack`
// (a copy of `image` until then) and compares, since nothing on the line
// checks the bytes.
TransferOutcome ProgramLimits(SerialPort& port, const TimerImage& image, TimerImage& readBack,
                              TransferObserver& observer);

struct Comparison {
  TransferOutcome outcome;
  TimerImage timerHolds;  // the image read, once the outcome is done
  ImageDifference difference{TimerImage(), TimerImage()};
};

// Reads the timer's image and compares `image` with it field by field,
// the first image first; the values shown write decimals with
// `decimalMark`. Nothing is written.
Comparison CompareWithTimer(SerialPort& port, const TimerImage& image, TransferObserver& observer,
                            std::string_view decimalMark = ".");

}  // namespace vantrel
