// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Marks a text that this layer or the timer link hands to the windows, so
// that the tools that gather the texts to translate find it; the text stays
// a plain literal, and the windows translate it when they show it.
#define VANTREL_TEXT(text) text
// The same for a text that tells a count of something: a translation gives
// it in each plural form of its language.
#define VANTREL_COUNTED_TEXT(text) text

namespace vantrel {

// A text for a user, kept apart from its values until it is shown: the
// windows translate each sentence and put the values into the %1..%9 of
// the translation, so that a translator orders the words; the command-line
// tool prints the English. Values (a port's name, a path, a program, a
// number) are never translated; whoever puts one in has written out its
// control characters.
class MessageText {
 public:
  struct Part {
    // A marked text, or null for a part that is shown as it stands: its
    // one value, such as what lies between two sentences.
    const char* source = nullptr;
    std::vector<std::string> values;
    // The number that picks the plural form of a counted text, else -1.
    int count = -1;

    // `pattern`, the source or its translation, with each %N replaced by
    // the N-th value, in one pass: a value that holds "%2" stays as it is.
    std::string filled(std::string_view pattern) const;
    std::string english() const;
  };

  MessageText() = default;
  // One sentence: a text marked with VANTREL_TEXT and its values.
  explicit MessageText(const char* source, std::vector<std::string> values = {});
  // A text marked with VANTREL_COUNTED_TEXT, whose plural form `count` picks.
  static MessageText Counted(const char* source, int count, std::vector<std::string> values);
  // Text that is not to be translated, e.g. " " between two sentences.
  static MessageText Verbatim(std::string text);

  MessageText& operator+=(const MessageText& more);
  MessageText operator+(const MessageText& more) const;

  bool empty() const { return parts_.empty(); }
  const std::vector<Part>& parts() const { return parts_; }
  std::string english() const;

 private:
  std::vector<Part> parts_;
};

// The count that picks the plural form for `n`: `n` itself where it fits,
// else a number that ends in the same six digits, which is all that the
// plural rules of any language look at.
int PluralCount(std::uintmax_t n);

}  // namespace vantrel
