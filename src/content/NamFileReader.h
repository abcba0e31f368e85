#pragma once

#include "content/NamModelRecord.h"

#include <juce_core/juce_core.h>

/* The reader of NAM model files (.nam, JSON). Only "NAM A2" models are taken: a
   slimmable container whose smallest and largest submodels give the record's two
   weight blocks. Free functions without state; any thread, at the same time. */

/** No NAM A2 model comes near this size; a larger file is not read. */
constexpr juce::int64 kMaxNamFileBytes = 16 * 1024 * 1024;

/** Fills the record from a file's whole text; true exactly when it is accepted. The
    status (NAM_FILE_INFO's) is written once, when the pointer is not null. After a
    refusal the record is the default record. */
bool ParseNamFile (const juce::String& text, NAM_MODEL_RECORD& record, int* status);
/** The same on a file's bytes: bytes that are not UTF-8 are refused as an empty file is,
    before any text is made of them. */
bool ParseNamFile (const juce::MemoryBlock& bytes, NAM_MODEL_RECORD& record, int* status);
/** Whether the bytes are a NAM model file at all: one the reader takes, or one of
    another architecture. Empty bytes, text that is not JSON or names no architecture are
    not. */
bool IsNamModelFile (const juce::MemoryBlock& bytes);

/** Why a download is not used as a model: it is no NAM model file (an error page, say). */
constexpr const char* kNotNamDownloadText = "The download is not a NAM model.";
/** Why downloaded bytes cannot be used as a model: kNotNamDownloadText unless
    IsNamModelFile takes them, else empty. Every model download is judged by it. */
juce::String NamDownloadRefusal (const juce::MemoryBlock& bytes);
/** The metadata object's texts and numbers into the record; absent or null numbers
    and empty texts leave their fields as they were. */
void ReadNamMetadata (const juce::var& metadata, NAM_MODEL_RECORD& record);
/** The 64 hexadecimal digits after the text's last colon (or of the whole text) into
    32 bytes; false, writing nothing, for anything else. */
bool ParseNamContentId (const juce::String& text, uint8_t (&digest)[32]);
/** "nam-content-v1:" and the SHA-256 of every leaf network's weights; empty when the
    tree cannot be written (see SerialiseNamWeights). */
juce::String ComputeNamContentId (const juce::var& root);
/** Writes the weights of every leaf of the network, containers in ascending
    "max_value" and sequences in order: a leaf's count as a signed 64-bit integer, then
    each weight as a float32 (negative zero as zero), little-endian. False for a tree
    it cannot write: no object, an empty list, a repeated "max_value", a weight that is
    not a number or not finite as a float. */
bool SerialiseNamWeights (const juce::var& network, juce::OutputStream& stream);
/** The refusal text for a NAM file of another architecture (status 2). */
juce::String FormatNotNamA2Message (const juce::File& file);
