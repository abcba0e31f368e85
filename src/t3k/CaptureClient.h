#pragma once

#include "t3k/CaptureBodies.h"
#include "t3k/Client.h"
#include "t3k/Trainings.h"
#include "t3k/Uploads.h"

#include <functional>

namespace t3k
{
/** The calls that write to the account for the capture tool: Tone Packs, their models and
    trainings. Sends through the process's client (its token and refresh) on a pool of 2 of
    its own, so long calls do not hold up the browser's. Owned by the capture tool's
    uploader; made, destroyed and called on the message thread. The client outlives it. */
class CaptureClient
{
public:
    explicit CaptureClient (Client& client);
    /** Drops queued calls (they never call back) and waits for running ones. */
    ~CaptureClient();

    /** The error of an answer outside 2xx: its status, the body's "error_description" (else
        "error"), its "code", and when the account's cap lifts. */
    static Error errorFromResponse (const HttpResponse& response);

    void createTone (const ToneFields& fields, std::function<void (Result<Tone>)> callback);
    void updateTone (int toneId, const TonePatch& patch, std::function<void (Result<Tone>)> callback);
    void deleteTone (int toneId, std::function<void (Result<Nothing>)> callback);
    void deleteModel (int modelId, std::function<void (Result<Nothing>)> callback);
    void createModel (const ModelFields& fields, std::function<void (Result<Model>)> callback);
    void updateModel (int modelId, const ModelPatch& patch, std::function<void (Result<Model>)> callback);
    void startTrainings (const TrainingRequest& request, std::function<void (Result<StartedTrainings>)> callback);
    void getTraining (int trainingId, std::function<void (Result<Training>)> callback);
    void retryTraining (int trainingId, bool skipConsistencyCheck, std::function<void (Result<RetriedTraining>)> callback);
    void listTrainings (const TrainingQuery& query, std::function<void (Result<Page<Training>>)> callback);

    /** Slots for 1 to 25 files, one ticket each, in order. */
    void requestUploads (juce::Array<UploadRequest> requests, std::function<void (Result<juce::Array<UploadTicket>>)> callback);
    /** The bytes to the ticket's URL, with its headers only: no token leaves for another host. */
    void putUpload (UploadTicket ticket, juce::MemoryBlock body, std::function<void (Result<Nothing>)> callback);
    /** Both steps for one file; the value is its upload id. */
    void uploadFile (const juce::String& kind, const juce::File& file, std::function<void (Result<juce::String>)> callback);

    /** The steps of the three above; pool threads only. */
    Result<juce::Array<UploadTicket>> performRequestUploads (const juce::Array<UploadRequest>& requests);
    Result<Nothing> performPut (const UploadTicket& ticket, const juce::MemoryBlock& body);

    static constexpr int kMaxUploadsAtOnce = 25;
    static constexpr int kPutMs = 60000;
    /** An upload host's answer is a short XML document at most. */
    static constexpr juce::int64 kMaxPutAnswerBytes = 1024 * 1024;

    /** One JSON call: `body` void for none. The callback runs on the message thread, also
        after this capture client is gone; callers guard themselves with an AsyncScope. */
    template <typename T>
    void request (const juce::String& method, const juce::String& path, const juce::var& body, std::function<T (const juce::var&)> parser,
                  std::function<void (Result<T>)> callback, int timeoutMs)
    {
        m_pool.addJob ([this, method, path, text = bodyText (body), timeoutMs, parser = std::move (parser), callback = std::move (callback)]() mutable {
            post (std::move (callback), perform<T> (method, path, text, timeoutMs, parser));
        });
    }

    static constexpr int kTrainingStartMs = 180000;
    static constexpr const char* kUnexpected = "Unexpected response from TONE3000.";

private:
    template <typename T>
    Result<T> perform (const juce::String& method, const juce::String& path, const juce::String& body, int timeoutMs,
                       const std::function<T (const juce::var&)>& parser)
    {
        const auto outcome = m_client.performAuthorized (method, path, body, timeoutMs);
        if (! outcome.error.isEmpty())
            return Result<T>::failure (outcome.error);
        const auto& response = outcome.response;
        if (response.status < 200 || response.status > 299)
            return Result<T>::failure (errorFromResponse (response));
        const auto json = parseReply (response);
        // A proxy's page answered with 200 must not pass for a new tone 0.
        if ((method == "POST" || method == "PATCH") && ! json.isObject())
            return Result<T>::failure ({ response.status, kUnexpected, {} });
        return Result<T>::success (parser (json));
    }

    template <typename T>
    void post (std::function<void (Result<T>)> callback, Result<T> result)
    {
        juce::MessageManager::callAsync ([callback = std::move (callback), result = std::move (result)]() mutable { callback (std::move (result)); });
    }

    /** Checked UTF-8 and bounded JSON; void for anything else. */
    static juce::var parseReply (const HttpResponse& response);

    Client& m_client;
    /** The PUTs, which go around the client: aborted before the pool is waited for. */
    HttpCancelGroup m_puts;
    juce::ThreadPool m_pool { 2 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureClient)
};
} // namespace t3k
