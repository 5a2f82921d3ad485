// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text of the field table that a user reads, so that the tools that
// gather the texts to translate find it; the text itself stays a plain
// literal, since the table knows nothing of the windows that translate it.
#define VANTREL_FIELD_TEXT(text) text
