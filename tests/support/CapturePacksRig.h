#pragma once

#include "capture/view/NamCaptureView.h"
#include "capture/view/PackPickerBody.h"
#include "support/DispatchUntil.h"
#include "support/T3kClientRig.h"

#include <map>
#include <mutex>
#include <string>

/** The TONE3000 stand-in of the Tone Pack picker, pack loads and suggestions: the account's
    tone list by search text, each tone and its models by id, makes and tags by search text.
    Anything not scripted is a 404. Replies are chosen before the request comes; a held one
    waits for the server's ReleaseHeld. */
struct PackCatalogue
{
    using Reply = LoopbackHttpServer::Reply;
    using Request = LoopbackHttpServer::Request;

    /** A tone of the account as the service sends it; `extra` is spliced into the object. */
    static std::string Tone (int id, const std::string& title, const std::string& gear, const std::string& format = "nam",
                             const std::string& extra = {})
    {
        return "{\"id\": " + std::to_string (id) + ", \"title\": \"" + title + "\", \"gear\": \"" + gear
               + "\", \"format\": \"" + format + "\", \"user\": {\"username\": \"me\"}" + (extra.empty() ? "" : ", " + extra)
               + "}";
    }

    static Reply Page (const std::vector<std::string>& items)
    {
        std::string data;
        for (const auto& item : items)
            data += (data.empty() ? "" : ", ") + item;
        return Reply::Json (200, "{\"data\": [" + data + "], \"page\": 1, \"page_size\": 25, \"total\": "
                                     + std::to_string (items.size()) + ", \"total_pages\": 1}");
    }

    static Reply Held (Reply reply)
    {
        reply.holdBeforeHead = true;
        return reply;
    }

    static juce::String QueryValue (const Request& request, const juce::String& name)
    {
        const juce::URL url ("http://host" + juce::String (request.target));
        const int index = url.getParameterNames().indexOf (name);
        return index >= 0 ? url.getParameterValues()[index] : juce::String();
    }

    void Created (const std::string& query, Reply reply) { Set (created, query, std::move (reply)); }
    void Makes (const std::string& query, Reply reply) { Set (makes, query, std::move (reply)); }
    void Tags (const std::string& query, Reply reply) { Set (tags, query, std::move (reply)); }
    /** The tone and, when its answer passes, its models (one page). */
    void Pack (int id, Reply tone, std::vector<std::string> models = {})
    {
        Set (tones, std::to_string (id), std::move (tone));
        Set (modelPages, std::to_string (id), Page (models));
    }

    Reply Answer (const Request& request)
    {
        const auto path = request.Path();
        const auto query = QueryValue (request, "query").toStdString();
        const std::lock_guard lock (mutex);
        if (path == "/api/v1/tones/created")
            return Find (created, query);
        if (path == "/api/v1/makes")
            return Find (makes, query);
        if (path == "/api/v1/tags")
            return Find (tags, query);
        if (path == "/api/v1/models")
            return Find (modelPages, QueryValue (request, "tone_id").toStdString());
        if (path.rfind ("/api/v1/tones/", 0) == 0)
            return Find (tones, path.substr (14));
        return Reply::Json (404, "{}");
    }

    std::mutex mutex;
    std::map<std::string, Reply> created, makes, tags, tones, modelPages;

private:
    void Set (std::map<std::string, Reply>& table, const std::string& key, Reply reply)
    {
        const std::lock_guard lock (mutex);
        table[key] = std::move (reply);
    }
    static Reply Find (const std::map<std::string, Reply>& table, const std::string& key)
    {
        const auto found = table.find (key);
        return found != table.end() ? found->second : Reply::Json (404, "{\"error\": \"not scripted\"}");
    }
};

/** A capture view over a client on the stand-in, signed in unless asked not to be (before
    the view is made, so it starts signed in). Message thread. */
struct CapturePacksRig
{
    explicit CapturePacksRig (bool signedIn = true)
    {
        if (signedIn)
            web.SignIn (3600000);
        web.server.SetHandler ([this] (const LoopbackHttpServer::Request& r) { return catalogue.Answer (r); });
        view = std::make_unique<NamCaptureView>();
    }

    /** The requests to that path, in the order they came. */
    std::vector<LoopbackHttpServer::Request> RequestsTo (const std::string& path) const
    {
        std::vector<LoopbackHttpServer::Request> found;
        for (const auto& r : web.server.Requests())
            if (r.Path() == path)
                found.push_back (r);
        return found;
    }

    /** The picker of the top dialog, or null. */
    NamCaptureView::PackPickerBody* Picker() const
    {
        auto* top = view->GetTopDialog();
        return top != nullptr ? dynamic_cast<NamCaptureView::PackPickerBody*> (top->GetBody()) : nullptr;
    }

    /** Opens the picker and waits out its first load. */
    NamCaptureView::PackPickerBody* OpenPicker()
    {
        view->ChooseTonePack();
        auto* picker = Picker();
        if (picker != nullptr && ! DispatchUntil ([&] { return picker->GetPendingLoads() == 0; }))
            return nullptr;
        return picker;
    }

    /** Asks for the pack and waits until its answer came (applied or not). */
    bool UsePack (int id)
    {
        view->UsePack (id);
        return DispatchUntil ([&] { return view->GetPendingPackLoads() == 0; });
    }

    // Before the client's rig: the server's threads may still ask it while the rig goes.
    PackCatalogue catalogue;
    T3kClientRig web;
    std::unique_ptr<NamCaptureView> view;
};
