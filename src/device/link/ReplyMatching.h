#pragma once

#include "device/link/SysExTransaction.h"

/* Decides whether an arriving device message answers the transaction in flight and,
   for the header of a multi-part reply, sets how many replies complete it. Called on
   the transport thread; the only side effect is SetExpectedResponses. */

/** For model bytes above 15 (the third-generation family). */
bool MatchReplyEra3 (SysExTransaction* transaction, const juce::MidiMessage& message);
/** For model bytes 15 and below. */
bool MatchReplyLegacy (SysExTransaction* transaction, const juce::MidiMessage& message);

/** Replies of a series of n units in chunks of c: header, ceil(n / c) data, end. */
int GetSeriesReplyCount (int n, int c);
