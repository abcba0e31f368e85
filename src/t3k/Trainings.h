#pragma once

#include "t3k/Records.h"

#include <optional>
#include <utility>

// The trainings of the capture client: the bodies it sends, the records it reads back, and
// which ESR a training reports. Any thread.
namespace t3k
{
struct TrainingOutput
{
    juce::String name;
    juce::String url;
    juce::String upload_id;
    /** Sent only when an object or array. */
    juce::var metadata;
};

struct TrainingRequest
{
    int tone_id = 0;
    juce::Array<TrainingOutput> outputs;
    juce::String type;
    int max_epochs = 0;
    std::optional<double> input_level;
    std::optional<double> output_level;
    bool test = false;
};

struct StartedTraining
{
    int id = 0;
    int model_id = 0;
    juce::String model_name;
    juce::String status;
    juce::String created_at;
};

struct StartedTrainings
{
    int tone_id = 0;
    juce::Array<StartedTraining> trainings;
};

struct RetriedTraining
{
    int id = 0;
    juce::String status;
};

struct TrainingQuery
{
    int page = 0;
    int page_size = 0;
    int tone_id = 0;
    juce::String status;
};

struct Training
{
    int id = 0;
    int tone_id = 0;
    int model_id = 0;
    juce::String model_name;
    juce::String model_url;
    juce::String type;
    /** "running", "succeeded", "failed"... */
    juce::String status;
    juce::String status_text;
    juce::String error;
    juce::String logs;
    int max_epochs = 0;
    int epochs = 0;
    /** (ESR, max_value) in reply order; only ESRs of at least 0. A max_value of 1 or more
        marks the full-size model. */
    juce::Array<std::pair<double, double>> esrs;
    double duration = 0.0;
    juce::String created_at;
    juce::String updated_at;
    bool test = false;

    /** The full-size model's latest ESR, else the latest other one, else -1. */
    double finalEsr() const;
};

juce::var trainingRequestToJson (const TrainingRequest& request);
/** {} or {"skip_consistency_check": true}. */
juce::var retryBodyToJson (bool skipConsistencyCheck);
/** "/api/v1/trainings", then page, page_size, tone_id and status, each only when set. */
juce::String trainingsPath (const TrainingQuery& query);

StartedTraining parseStartedTraining (const juce::var& json);
StartedTrainings parseStartedTrainings (const juce::var& json);
RetriedTraining parseRetriedTraining (const juce::var& json);
Training parseTraining (const juce::var& json);
/** The model a training makes: its id, tone, name and file. */
Model modelOfTraining (const Training& training);
} // namespace t3k
