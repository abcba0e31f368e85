#include "t3k/CaptureClient.h"

#include "core/UntrustedJson.h"
#include "core/Utf8Text.h"

namespace t3k
{
namespace
{
juce::String idPath (const char* collection, int id)
{
    return juce::String (collection) + "/" + juce::String (id);
}

Nothing ignoreReply (const juce::var&)
{
    return {};
}

/** The key's text when present and not null. */
std::optional<juce::String> textOf (const juce::var& object, const char* key)
{
    const auto* dynamic = object.getDynamicObject();
    if (dynamic == nullptr || ! dynamic->hasProperty (key) || dynamic->getProperty (key).isVoid())
        return std::nullopt;
    return dynamic->getProperty (key).toString();
}
} // namespace

CaptureClient::CaptureClient (Client& client) : m_client (client)
{
}

CaptureClient::~CaptureClient()
{
    m_pool.removeAllJobs (true, 5000);
}

juce::var CaptureClient::parseReply (const HttpResponse& response)
{
    juce::String text;
    juce::var json;
    if (DecodeUtf8 (response.body, text).wasOk() && ParseUntrustedJson (text, json) && (json.isObject() || json.isArray()))
        return json;
    return {};
}

Error CaptureClient::errorFromResponse (const HttpResponse& response)
{
    const auto json = parseReply (response);
    Error error;
    error.status = response.status;
    error.message = textOf (json, "error_description").value_or (textOf (json, "error").value_or (juce::String()));
    error.code = textOf (json, "code").value_or (juce::String());
    const auto liftsOn = textOf (json, "lifts_on").value_or (juce::String());
    if (liftsOn.isNotEmpty())
    {
        const auto when = juce::Time::fromISO8601 (liftsOn);
        const auto date = when.toMilliseconds() != 0 ? when.formatted ("%B %d, %Y") : liftsOn;
        error.message << (error.message.isNotEmpty() ? " " : "") << "The cap lifts on " << date << ".";
    }
    return error;
}

void CaptureClient::createTone (const ToneFields& fields, std::function<void (Result<Tone>)> callback)
{
    request<Tone> ("POST", "/api/v1/tones", toneFieldsToJson (fields), parseTone, std::move (callback), 30000);
}

void CaptureClient::updateTone (int toneId, const TonePatch& patch, std::function<void (Result<Tone>)> callback)
{
    request<Tone> ("PATCH", idPath ("/api/v1/tones", toneId), tonePatchToJson (patch), parseTone, std::move (callback), 30000);
}

void CaptureClient::deleteTone (int toneId, std::function<void (Result<Nothing>)> callback)
{
    request<Nothing> ("DELETE", idPath ("/api/v1/tones", toneId), {}, ignoreReply, std::move (callback), 30000);
}

void CaptureClient::deleteModel (int modelId, std::function<void (Result<Nothing>)> callback)
{
    request<Nothing> ("DELETE", idPath ("/api/v1/models", modelId), {}, ignoreReply, std::move (callback), 30000);
}

void CaptureClient::createModel (const ModelFields& fields, std::function<void (Result<Model>)> callback)
{
    request<Model> ("POST", "/api/v1/models", modelFieldsToJson (fields), parseModel, std::move (callback), 30000);
}

void CaptureClient::updateModel (int modelId, const ModelPatch& patch, std::function<void (Result<Model>)> callback)
{
    request<Model> ("PATCH", idPath ("/api/v1/models", modelId), modelPatchToJson (patch), parseModel, std::move (callback), 30000);
}

void CaptureClient::startTrainings (const TrainingRequest& trainings, std::function<void (Result<StartedTrainings>)> callback)
{
    request<StartedTrainings> ("POST", "/api/v1/trainings", trainingRequestToJson (trainings), parseStartedTrainings, std::move (callback),
                               kTrainingStartMs);
}

void CaptureClient::getTraining (int trainingId, std::function<void (Result<Training>)> callback)
{
    request<Training> ("GET", idPath ("/api/v1/trainings", trainingId), {}, parseTraining, std::move (callback), 30000);
}

void CaptureClient::retryTraining (int trainingId, bool skipConsistencyCheck, std::function<void (Result<RetriedTraining>)> callback)
{
    request<RetriedTraining> ("POST", idPath ("/api/v1/trainings", trainingId) + "/retry", retryBodyToJson (skipConsistencyCheck),
                              parseRetriedTraining, std::move (callback), 30000);
}

void CaptureClient::listTrainings (const TrainingQuery& query, std::function<void (Result<Page<Training>>)> callback)
{
    request<Page<Training>> ("GET", trainingsPath (query), {}, [] (const juce::var& json) { return parsePage<Training> (json, parseTraining); },
                             std::move (callback), 30000);
}
} // namespace t3k
