/*
 * Turns training requests into the JSON bodies and the list path the service is asked with, and
 * its JSON replies into plain records. The functions share no state and send nothing themselves: a
 * caller sends what is built here and hands the parsed reply back in. The readers go through small
 * helpers, so an absent number becomes 0 instead of an error. A Training read this way can then
 * report its final ESR or be turned into a Model.
 */
#include "t3k/Trainings.h"

#include "t3k/CataloguePaths.h"

namespace t3k
{
namespace
{
int intOf (const juce::var& json, const char* key)
{
    return detail::intProperty (json, key, 0);
}

/** Missing and null alike give 0 (false). */
double doubleOf (const juce::var& json, const char* key)
{
    const auto value = json.getProperty (key, {});
    return value.isVoid() ? 0.0 : (double) value;
}
} // namespace

// Later entries overwrite earlier ones, so the last of each group wins. With (0.03, 1.0), (0.05,
// 0.5), (0.02, 1.0) the result is 0.02; with the middle entry alone it is 0.05.
double Training::finalEsr() const
{
    // -1 can stand for "none seen" because parseTraining keeps no ESR below 0.
    double full = -1.0;
    double other = -1.0;
    for (const auto& [esr, maxValue] : esrs)
        (maxValue >= 1.0 ? full : other) = esr;
    return full >= 0.0 ? full : other;
}

juce::var trainingRequestToJson (const TrainingRequest& request)
{
    // The var that wraps this pointer at the return owns it by reference count, so nothing here
    // deletes it.
    auto* object = new juce::DynamicObject();
    object->setProperty ("tone_id", request.tone_id);
    juce::Array<juce::var> outputs;
    for (const auto& output : request.outputs)
    {
        auto* item = new juce::DynamicObject();
        item->setProperty ("name", output.name);
        // The upload id takes precedence: when both are set, the url is left out.
        if (output.upload_id.isNotEmpty())
            item->setProperty ("upload_id", output.upload_id);
        else
            item->setProperty ("url", output.url);
        if (output.metadata.isObject() || output.metadata.isArray())
            item->setProperty ("metadata", output.metadata);
        outputs.add (item);
    }
    // The var takes a copy of the array, so every output has to be in it by now.
    object->setProperty ("outputs", outputs);
    if (request.type.isNotEmpty())
        object->setProperty ("type", request.type);
    if (request.max_epochs > 0)
        object->setProperty ("max_epochs", request.max_epochs);
    // The levels are optionals because 0.0 counts as a set level and is sent, whereas a max_epochs
    // of 0 means unset.
    if (request.input_level)
        object->setProperty ("input_level", *request.input_level);
    if (request.output_level)
        object->setProperty ("output_level", *request.output_level);
    if (request.test)
        object->setProperty ("test", true);
    return object;
}

juce::var retryBodyToJson (bool skipConsistencyCheck)
{
    auto* object = new juce::DynamicObject();
    if (skipConsistencyCheck)
        object->setProperty ("skip_consistency_check", true);
    return object;
}

juce::String trainingsPath (const TrainingQuery& query)
{
    // withParameter returns a new URL, so each result is assigned back. Page 2 of tone 7 gives
    // "/api/v1/trainings?page=2&tone_id=7".
    auto url = placeholderUrl ("/api/v1/trainings");
    if (query.page > 0)
        url = url.withParameter ("page", juce::String (query.page));
    if (query.page_size > 0)
        url = url.withParameter ("page_size", juce::String (query.page_size));
    if (query.tone_id > 0)
        url = url.withParameter ("tone_id", juce::String (query.tone_id));
    if (query.status.isNotEmpty())
        url = url.withParameter ("status", query.status);
    return pathAndQuery (url);
}

StartedTraining parseStartedTraining (const juce::var& json)
{
    // Filled by position: the order must follow the fields of StartedTraining, as two swapped ids
    // or texts would still compile.
    return { intOf (json, "id"), intOf (json, "model_id"), stringProperty (json, "model_name"), stringProperty (json, "status"),
             stringProperty (json, "created_at") };
}

StartedTrainings parseStartedTrainings (const juce::var& json)
{
    StartedTrainings started;
    started.tone_id = intOf (json, "tone_id");
    // The array is shared by reference count with json, so the pointer outlives the temporary var.
    // A missing or non-array value gives null and leaves the list empty.
    if (const auto* items = json.getProperty ("trainings", {}).getArray())
        for (const auto& item : *items)
            started.trainings.add (parseStartedTraining (item));
    return started;
}

RetriedTraining parseRetriedTraining (const juce::var& json)
{
    return { intOf (json, "id"), stringProperty (json, "status") };
}

Training parseTraining (const juce::var& json)
{
    Training training;
    training.id = intOf (json, "id");
    training.tone_id = intOf (json, "tone_id");
    // Without a model in the reply this is void, and model_id reads as 0.
    const auto model = json.getProperty ("model", {});
    training.model_id = intOf (model, "id");
    training.model_name = stringProperty (model, "name");
    training.model_url = stringProperty (model, "model_url");
    training.type = stringProperty (json, "type");
    training.status = stringProperty (json, "status");
    training.status_text = stringProperty (json, "status_text");
    training.error = stringProperty (json, "error");
    training.logs = stringProperty (json, "logs");
    training.max_epochs = intOf (json, "max_epochs");
    training.epochs = intOf (json, "epochs");
    if (const auto* items = json.getProperty ("esrs", {}).getArray())
        for (const auto& item : *items)
        {
            const auto esr = item.getProperty ("esr", {});
            // Text, a boolean or a missing value becomes -1 and is dropped below; converted, it
            // could turn into a 0 that looks like the best possible ESR.
            const double value = esr.isInt() || esr.isInt64() || esr.isDouble() ? (double) esr : -1.0;
            // A NaN from the service is no ESR either.
            if (value >= 0.0)
                training.esrs.add ({ value, doubleOf (item, "max_value") });
        }
    training.duration = doubleOf (json, "duration");
    training.created_at = stringProperty (json, "created_at");
    training.updated_at = stringProperty (json, "updated_at");
    training.test = (bool) json.getProperty ("test", false);
    return training;
}

Model modelOfTraining (const Training& training)
{
    Model model;
    model.id = training.model_id;
    model.tone_id = training.tone_id;
    model.name = training.model_name;
    model.model_url = training.model_url;
    return model;
}
} // namespace t3k
