#pragma once

#include "device/link/ParamMessageCodec.h"

#include <vector>

/** Every reader of the device link fed one input, each answer checked to stay in its
    range. The link's fuzz targets and the message-layer test share them. */
namespace LinkReaders
{
/** One message into each reader of a single device message. */
void FeedMessageReaders (const juce::MidiMessage& message);
/** One message into each reader of the parameter codec. */
void FeedParamReaders (ParamMessageCodec& codec, const juce::MidiMessage& message);
/** One message as the reply to a request of the given function. */
void FeedReplyMatching (uint8_t requestFunction, const juce::MidiMessage& message);
/** A byte stream into every splitter and file reader. */
void FeedStreamReaders (const uint8_t* data, size_t size, uint8_t splitFunction);
/** Replies to a request of the given function and first byte, into every reader of a
    whole transaction. */
void FeedTransactionReaders (uint8_t requestFunction, uint8_t requestFirst,
                             const std::vector<juce::MidiMessage>& replies, bool checkDump);

/** The request functions the readers of whole transactions answer. */
extern const uint8_t kTransactionRequests[5];
/** The request functions whose replies are matched. */
extern const uint8_t kMatchedRequests[13];
} // namespace LinkReaders
