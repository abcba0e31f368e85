#pragma once

// A capture view without a window over a TONE3000 stand-in that knows two accounts by their
// tokens, with an image loader for the chip's avatar and scripted popup menus.
#include "capture/upload/Uploader.h"
#include "capture/view/NamCaptureView.h"
#include "t3b/ImageLoader.h"
#include "widgets/PopupMenuSeam.h"

#include "support/ScriptedPopupMenus.h"
#include "support/TempHome.h"
#include "support/UploaderRig.h"

#include <deque>

/** A small opaque PNG, the avatar the stand-in serves. */
inline std::string AvatarPng (juce::Colour colour)
{
    juce::Image image (juce::Image::RGB, 8, 8, true);
    image.clear (image.getBounds(), colour);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return std::string (static_cast<const char*> (out.getData()), out.getDataSize());
}

/** Holds every account menu the view shows until the test answers it. */
class HeldAccountMenus
{
public:
    HeldAccountMenus()
        : m_presenter ([this] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options, std::function<void (int)> done) {
              items.push_back (ScriptedPopupMenus::ItemsOf (menu));
              targets.push_back (options.getTargetScreenArea());
              m_waiting.push_back (std::move (done));
          })
    {
    }

    /** Answers the oldest open menu (0 dismisses it). */
    void Answer (int item)
    {
        auto done = std::move (m_waiting.front());
        m_waiting.pop_front();
        done (item);
    }
    int Open() const { return (int) m_waiting.size(); }

    std::vector<std::vector<ScriptedPopupMenus::SHOWN_ITEM>> items;
    std::vector<juce::Rectangle<int>> targets;

private:
    std::deque<std::function<void (int)>> m_waiting;
    PopupMenuSeam::ScopedAsyncPresenter m_presenter;
};

struct CaptureAccountRig
{
    static constexpr int kAnnId = 7;
    static constexpr int kBobId = 8;

    CaptureAccountRig()
    {
        service.Serve (client.server);
        const auto avatar = client.server.Url().toStdString() + "/avatar/ann.png";
        service.On ("GET /api/v1/user", [avatar] (const LoopbackHttpServer::Request& r) {
            const auto bearer = r.Header ("Authorization");
            if (bearer == "Bearer SECRET-ann")
                return LoopbackHttpServer::Reply::Json (
                    200, "{\"id\": 7, \"username\": \"ann\", \"display_name\": \"Ann A\", \"avatar_url\": \"" + avatar + "\"}");
            if (bearer == "Bearer SECRET-bob")
                return LoopbackHttpServer::Reply::Json (200, "{\"id\": 8, \"username\": \"\", \"display_name\": \"Bob B\"}");
            return LoopbackHttpServer::Reply::Json (401, "{\"error\": \"invalid_token\"}");
        });
        service.On ("GET /avatar/ann.png", [png = AvatarPng (juce::Colours::red)] (const auto&) {
            LoopbackHttpServer::Reply reply;
            reply.headers = { { "Content-Type", "image/png" } };
            reply.body = png;
            return reply;
        });
        service.On ("GET /api/v1/trainings", 200, "{\"page\": 1, \"page_size\": 25, \"total\": 0, \"total_pages\": 1, \"data\": []}");
        view = std::make_unique<NamCaptureView>();
    }

    ~CaptureAccountRig() { view.reset(); }

    /** The client takes that account's tokens and says so, as a finished sign-in does. */
    void SignInAs (const juce::String& who)
    {
        client.client->setTokens ({ "SECRET-" + who, "SECRET-refresh-" + who, client.clock.nowMs() + 3600000 }, true);
    }

    /** Signed in as that account, its record fetched. */
    bool SignedInAs (const juce::String& who, int id)
    {
        SignInAs (who);
        return DispatchUntil ([&] { return view->IsSignedIn() && view->GetAccount().id == id; });
    }

    bool SignOut()
    {
        client.client->signOut();
        return DispatchUntil ([&] { return ! view->IsSignedIn(); });
    }

    /** Ann's account was fetched once, so the session is hers; then she signed out. */
    bool AnnsSessionSignedOut() { return SignedInAs ("ann", kAnnId) && SignOut(); }

    /** Requests that carried that account's token to this path (without its query). */
    size_t SentAs (const juce::String& who, const std::string& method, const std::string& path) const
    {
        size_t count = 0;
        for (const auto& r : client.server.Requests())
            count += r.method == method && r.Path() == path && r.Header ("Authorization") == "Bearer SECRET-" + who.toStdString() ? 1 : 0;
        return count;
    }
    size_t SentUnderAs (const juce::String& who, const std::string& method, const std::string& prefix) const
    {
        size_t count = 0;
        for (const auto& r : client.server.Requests())
            count += r.method == method && r.Path().rfind (prefix, 0) == 0
                           && r.Header ("Authorization") == "Bearer SECRET-" + who.toStdString()
                         ? 1
                         : 0;
        return count;
    }

    /** A recorded row the uploader would send ahead of Upload & Train. */
    void AddRecordedRow()
    {
        auto& row = view->GetSession().captures.front();
        row.status = ncu::kNotTrained;
        row.recording = std::make_shared<juce::AudioBuffer<float>> (1, 4800);
        row.recording->clear();
    }

    TempHome home;
    FakeTone3000 service; // before the client's server, whose threads ask it until it has gone
    T3kClientRig client;
    ui::ImageLoader images;
    std::unique_ptr<NamCaptureView> view;
};
