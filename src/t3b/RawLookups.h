#pragma once

#include "t3k/Records.h"

// Optional keys that tone and model records keep only in their raw JSON, each read
// under the names the service has used for it. No state; any thread.
namespace t3b
{
/** The first key's value that is neither void nor an empty string; void when none is. */
juce::var FirstValue (const juce::var& object, std::initializer_list<const char*> keys);

int CaptureCount (const t3k::Tone& tone);
juce::String VideoUrl (const t3k::Tone& tone);
/** 0 or 1, or -1 when the model does not say. */
int IsCalibrated (const t3k::Model& model);
int TrainingEpochs (const t3k::Model& model);
/** The capture type with its first letter upper-cased ("reamp" -> "Reamp"). */
juce::String CaptureType (const t3k::Model& model);
double FullEsr (const t3k::Model& model);
double LiteEsr (const t3k::Model& model);
juce::String TrainingLogUrl (const t3k::Model& model);
} // namespace t3b
