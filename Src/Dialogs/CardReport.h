#pragma once
// What the operator is told of the internal memory card: that it is missing
// (its file system not mounted included) or cannot be written, at the start
// and after a write of the card that failed.
namespace CardReport {

// Logs and shows (a box closing itself after 40 s) that the card is missing
// or cannot be written; false, and nothing said, while it seems sound.
bool TellIfUnusable();

// After a write of the card that failed for any reason but a full medium:
// what TellIfUnusable says, or, for a card that seems sound, its access
// error all the same.
void TellWriteRefused();

// After a write that found the card's file system not mounted: the missing
// card, as the writer saw it, whatever the card looks like by the time of the
// box.
void TellMissing();

} // namespace CardReport
