// How a text from another program (the clipboard's, a drop's, a paste's)
// came, or why it did not come whole: one value from the reader to the
// message the user reads.
#pragma once

namespace fw {

enum class TransferOutcome {
  Taken,       // the text, whole (empty when the program offers none)
  NotOffered,  // the program offers the text in no form of text
  NotText,     // the program offered text, but what it sent was not text
  NoAnswer,    // the program never answered the request for the text
  Stopped,     // the program stopped sending
  TooSlow,     // the program sends, but too slowly for the text to be taken
  SourceLeft,  // the program closed before it had sent the text
  TooLarge,    // larger than the memory the program can get
  Cancelled,   // given up by the user (Escape)
};

}  // namespace fw
