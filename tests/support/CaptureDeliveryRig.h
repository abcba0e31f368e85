#pragma once

#include "capture/view/NamCaptureView.h"
#include "t3k/Client.h"

#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/SharedData.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>

/** Replies the test lets go one by one: a request to a closed path waits in the server until
    its gate opens. Every gate opens when the object goes, so the server can join. */
class ReplyGates
{
public:
    ~ReplyGates() { OpenAll(); }

    void Close (const std::string& path)
    {
        const std::lock_guard lock (m_mutex);
        m_closed.insert (path);
    }
    void Open (const std::string& path)
    {
        {
            const std::lock_guard lock (m_mutex);
            m_closed.erase (path);
        }
        m_changed.notify_all();
    }
    void OpenAll()
    {
        {
            const std::lock_guard lock (m_mutex);
            m_closed.clear();
        }
        m_changed.notify_all();
    }
    /** Server threads: returns once the path's gate is open. */
    void Pass (const std::string& path)
    {
        std::unique_lock lock (m_mutex);
        ++m_waiting;
        m_changed.wait (lock, [&] { return m_closed.count (path) == 0; });
        --m_waiting;
    }
    int Waiting() const
    {
        const std::lock_guard lock (m_mutex);
        return m_waiting;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::set<std::string> m_closed;
    int m_waiting = 0;
};

/** Until every answer the client had finished is delivered: four jobs that meet on the
    client's pool of four threads can only all run once every earlier job has ended, and each
    job posts its answer before it ends; the marker posted then comes after those answers. */
inline bool FlushClientAnswers (t3k::Client& client)
{
    struct MEETING
    {
        std::mutex mutex;
        std::condition_variable met;
        int arrived = 0;
        std::atomic<bool> delivered { false };
    };
    auto meeting = std::make_shared<MEETING>();
    for (int i = 0; i < 4; ++i)
        client.addJob ([meeting] {
            std::unique_lock lock (meeting->mutex);
            if (++meeting->arrived == 4)
            {
                juce::MessageManager::callAsync ([meeting] { meeting->delivered = true; });
                meeting->met.notify_all();
                return;
            }
            meeting->met.wait_for (lock, std::chrono::seconds (60), [&] { return meeting->arrived >= 4; });
        });
    return DispatchUntil ([&] { return meeting->delivered.load(); }, 60000);
}

/** The capture view's host as the deliveries see it: what it was handed, and its answers. */
struct DeliveryHost final : NamCaptureView::Listener
{
    void namCaptureApplySettings (NamCaptureView&, ApplyCompletion) override {}
    void namCaptureRestoreSettings (NamCaptureView&) override {}
    void namCaptureClosed (NamCaptureView&) override {}
    int namCaptureGetScene (NamCaptureView&) override { return scene; }
    void namCaptureSelectScene (NamCaptureView&, int s) override { log.add ("select " + juce::String (s)); }
    bool namCaptureInstallModel (NamCaptureView&, const juce::String& name, const juce::MemoryBlock& model) override
    {
        log.add ("install " + name);
        received.add (model);
        return installs;
    }
    bool namCaptureInstallModels (NamCaptureView&, const juce::StringArray& names,
                                  const juce::Array<juce::MemoryBlock>& models) override
    {
        log.add ("install " + names.joinIntoString (","));
        received.addArray (models);
        return installs;
    }
    void namCaptureAuditionModel (NamCaptureView&, const juce::String& name, const juce::MemoryBlock& model) override
    {
        log.add ("audition " + name);
        received.add (model);
    }

    int scene = -1;
    bool installs = true;
    juce::StringArray log;
    juce::Array<juce::MemoryBlock> received;
};

/** The A2 model that the stand-in serves as every trained capture. */
inline juce::MemoryBlock TrainedModelBytes()
{
    juce::MemoryBlock block;
    SharedDataFile ("nam/A2.nam").loadFileAsData (block);
    return block;
}

/** A web page where a model file was asked for, as a service's error page comes. */
constexpr const char* kModelPageBody = "<!doctype html><html><body>Not here</body></html>";

/** Serves the model under "/files/<name>.nam", 404 under "/files/missing*", a web page (200)
    under "/files/page*", each through its gate. */
inline LoopbackHttpServer::Handler ModelFiles (ReplyGates& gates, const juce::MemoryBlock& model)
{
    const std::string bytes ((const char*) model.getData(), model.getSize());
    return [&gates, bytes] (const LoopbackHttpServer::Request& request) {
        const auto path = request.Path();
        gates.Pass (path);
        if (path.rfind ("/files/missing", 0) == 0)
            return LoopbackHttpServer::Reply::Json (404, "{\"message\": \"No *such* model\"}");
        if (path.rfind ("/files/", 0) != 0)
            return LoopbackHttpServer::Reply::Json (404, "{}");
        LoopbackHttpServer::Reply reply;
        const bool page = path.rfind ("/files/page", 0) == 0;
        reply.headers = { { "Content-Type", page ? "text/html" : "application/octet-stream" } };
        reply.body = page ? std::string (kModelPageBody) : bytes;
        return reply;
    };
}
