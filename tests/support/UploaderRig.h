#pragma once

#include "capture/upload/UploadHelpers.h"
#include "capture/upload/Uploader.h"
#include "support/DispatchUntil.h"
#include "support/T3kClientRig.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

/** A scripted TONE3000 on a loopback server: uploads hand out PUT slots on the same server,
    which keeps what is PUT; tones, models and trainings answer what the test scripts, else
    a plain success. The handler runs on the server's threads: everything under one lock.
    Declare it before the server it answers on, which then goes first and joins those
    threads; Serve() hands it the server. */
class FakeTone3000
{
public:
    using Reply = LoopbackHttpServer::Reply;
    using Script = std::function<Reply (const LoopbackHttpServer::Request&)>;

    void Serve (LoopbackHttpServer& server)
    {
        m_server = &server;
        server.SetHandler ([this] (const LoopbackHttpServer::Request& r) { return Answer (r); });
    }

    /** The answer to "METHOD /path" (the path without its query) from now on. */
    void On (const std::string& methodAndPath, Script script)
    {
        const std::lock_guard lock (m_mutex);
        m_scripts[methodAndPath] = std::move (script);
    }
    void On (const std::string& methodAndPath, int status, std::string body)
    {
        On (methodAndPath, [status, body] (const auto&) { return Reply::Json (status, body); });
    }

    std::string Stored (const std::string& uploadId) const
    {
        const std::lock_guard lock (m_mutex);
        const auto found = m_stored.find (uploadId);
        return found != m_stored.end() ? found->second : std::string();
    }

    /** The requests of that method and path, in order. */
    std::vector<LoopbackHttpServer::Request> Sent (const std::string& method, const std::string& path) const
    {
        std::vector<LoopbackHttpServer::Request> sent;
        for (const auto& r : m_server->Requests())
            if (r.method == method && r.Path() == path)
                sent.push_back (r);
        return sent;
    }
    std::vector<LoopbackHttpServer::Request> SentUnder (const std::string& method, const std::string& prefix) const
    {
        std::vector<LoopbackHttpServer::Request> sent;
        for (const auto& r : m_server->Requests())
            if (r.method == method && r.Path().rfind (prefix, 0) == 0)
                sent.push_back (r);
        return sent;
    }

    std::string expiresAt = "2030-01-01T00:00:00Z";
    int nextTraining = 900;

private:
    Reply Answer (const LoopbackHttpServer::Request& r)
    {
        Script script;
        {
            const std::lock_guard lock (m_mutex);
            const auto found = m_scripts.find (r.method + " " + r.Path());
            if (found != m_scripts.end())
                script = found->second;
        }
        if (script)
            return script (r);
        const std::lock_guard lock (m_mutex);
        if (r.method == "POST" && r.Path() == "/api/v1/uploads")
        {
            const auto asked = juce::JSON::parse (juce::String (r.body))["uploads"];
            juce::String tickets;
            for (int i = 0; i < asked.size(); ++i)
            {
                const auto id = "up-" + juce::String (++m_uploads);
                const bool audio = asked[i]["kind"].toString() == "audio";
                tickets << (i > 0 ? ", " : "") << "{\"upload_id\": \"" << id << "\", \"url\": \"" << m_server->Url() << "/put/" << id
                        << "\", \"method\": \"PUT\", \"headers\": {" << (audio ? "\"Content-Type\": \"audio/wav\", " : "")
                        << "\"Content-Length\": \"1\"}, \"expires_at\": \"" << expiresAt << "\"}";
            }
            return Reply::Json (200, "{\"uploads\": [" + tickets.toStdString() + "]}");
        }
        if (r.method == "PUT" && r.Path().rfind ("/put/", 0) == 0)
        {
            m_stored[r.Path().substr (5)] = r.body;
            return Reply::Json (200, "");
        }
        if (r.method == "POST" && r.Path() == "/api/v1/tones")
            return Reply::Json (200, "{\"id\": 500, \"url\": \"https://tone3000.invalid/tones/500\", \"images\": []}");
        if (r.method == "PATCH" && r.Path().rfind ("/api/v1/tones/", 0) == 0)
            return Reply::Json (200, "{\"id\": " + r.Path().substr (14) + ", \"images\": []}");
        if (r.method == "POST" && r.Path() == "/api/v1/trainings")
        {
            const auto body = juce::JSON::parse (juce::String (r.body));
            juce::String started;
            for (int i = 0; i < body["outputs"].size(); ++i)
            {
                const int id = nextTraining++;
                started << (i > 0 ? ", " : "") << "{\"id\": " << id << ", \"model_id\": " << (id - 200) << ", \"model_name\": "
                        << juce::JSON::toString (body["outputs"][i]["name"]) << ", \"status\": \"running\"}";
            }
            return Reply::Json (200, "{\"tone_id\": " + body["tone_id"].toString().toStdString() + ", \"trainings\": [" + started.toStdString() + "]}");
        }
        if (r.method == "PATCH" && r.Path().rfind ("/api/v1/models/", 0) == 0)
            return Reply::Json (200, "{\"id\": " + r.Path().substr (15) + "}");
        if (r.method == "DELETE")
            return Reply::Json (204, "");
        return Reply::Json (404, "{\"error\": \"not scripted\"}");
    }

    LoopbackHttpServer* m_server = nullptr;
    mutable std::mutex m_mutex;
    std::map<std::string, Script> m_scripts;
    std::map<std::string, std::string> m_stored;
    int m_uploads = 0;
};

/** A signed-in client, the scripted service and an uploader over a session, with what its
    callbacks said. Polls and recovery run when the test says, or at once. */
struct UploaderRig
{
    UploaderRig()
    {
        service.Serve (client.server);
        client.SignIn (3600000);
        uploader = std::make_unique<ncu::Uploader> (session);
        uploader->pollIntervalMs = 3600 * 1000;
        uploader->recoveryDelayMs = 1;
        uploader->onChanged = [this] { ++changes; };
        uploader->onMessage = [this] (const juce::String& text) { messages.add (text); };
        uploader->onSaved = [this] { ++saved; };
        uploader->onTrainingFinished = [this] { ++finished; };
    }
    ~UploaderRig() { uploader.reset(); }

    /** A recorded row: a second of a quiet tone at the gain. */
    void AddRecordedRow (float gainDb = 0.0f, float level = 0.25f)
    {
        if (session.captures.size() == 1 && session.captures[0].status == ncu::kNotCaptured && session.captures[0].recording == nullptr)
            session.captures.clear();
        ncu::SESSION::CAPTURE row;
        row.status = ncu::kNotTrained;
        row.gainDb = gainDb;
        row.recording = std::make_shared<juce::AudioBuffer<float>> (1, 4800);
        for (int i = 0; i < 4800; ++i)
            row.recording->setSample (0, i, level * std::sin ((float) i * 0.05f));
        session.captures.push_back (row);
    }

    /** Start, then the message loop until the job ends. */
    bool Run (bool test = false)
    {
        uploader->Start (test);
        return DispatchUntil ([this] { return ! uploader->busy; });
    }

    static juce::var Json (const std::string& body) { return juce::JSON::parse (juce::String (body)); }

    FakeTone3000 service; // before the client's server, whose threads ask it until it has gone
    T3kClientRig client;
    ncu::SESSION session;
    std::unique_ptr<ncu::Uploader> uploader;
    int changes = 0, saved = 0, finished = 0;
    juce::StringArray messages;
};
