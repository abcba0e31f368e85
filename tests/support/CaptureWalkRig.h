#pragma once

#include "capture/engine/CaptureSignals.h"
#include "capture/engine/NamCaptureAudioEngine.h"
#include "capture/upload/Uploader.h"
#include "core/WebPages.h"
#include "device/emulator/EmulatedUsbAudioType.h"
#include "skin/Vort3ImageDepot.h"
#include "t3k/Client.h"

#include "support/CaptureWindowRig.h"
#include "support/BuiltInLookAsDefault.h"
#include "support/CurlRun.h"
#include "support/ScriptedDialogs.h"
#include "support/SharedData.h"
#include "support/T3kPeer.h"
#include "support/TempFolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Last: X11's macros would rename what the headers above declare.
#include "support/XServerPointer.h"

/** Sends a request on to a server on 127.0.0.1 and gives back its answer as it came, for a
    stand-in that serves some routes itself and leaves the rest to a peer. Runs on the
    stand-in's connection thread. */
inline std::string ForwardRequest (int port, const LoopbackHttpServer::Request& r)
{
    const int s = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons ((uint16_t) port);
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    if (s < 0 || ::connect (s, (sockaddr*) &address, sizeof (address)) != 0)
    {
        if (s >= 0)
            ::close (s);
        return "HTTP/1.1 502 Bad Gateway\r\nServer: walk\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    std::string head = r.method + " " + r.target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string (port) + "\r\n";
    for (const auto& [name, value] : r.headers)
    {
        const juce::String key (name);
        if (! key.equalsIgnoreCase ("Host") && ! key.equalsIgnoreCase ("Connection") && ! key.equalsIgnoreCase ("Content-Length")
            && ! key.equalsIgnoreCase ("Expect") && ! key.equalsIgnoreCase ("Transfer-Encoding"))
            head += name + ": " + value + "\r\n";
    }
    head += "Content-Length: " + std::to_string (r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body;
    for (size_t done = 0; done < head.size();)
    {
        const auto sent = ::send (s, head.data() + done, head.size() - done, MSG_NOSIGNAL);
        if (sent <= 0)
            break;
        done += (size_t) sent;
    }
    std::string answer;
    char buffer[8192];
    for (;;)
    {
        pollfd waiting { s, POLLIN, 0 };
        if (::poll (&waiting, 1, 60000) <= 0)
            break;
        const auto got = ::recv (s, buffer, sizeof (buffer), 0);
        if (got <= 0)
            break;
        answer.append (buffer, (size_t) got);
    }
    ::close (s);
    // JUCE's curl stream loses the first header after the status line: give it one to lose.
    const auto line = answer.find ("\r\n");
    if (line != std::string::npos)
        answer.insert (line + 2, "Server: walk\r\n");
    return answer;
}

/** A browser that is curl with a cookie jar of its own, for pages on this machine only: the
    sign-in's last hop reaches its loopback server as a browser's would. Like a browser it
    works beside the program, on a thread of its own; while `hold` is set a page waits for
    Release(), so that a test sees the program waiting on it. Every page asked for is kept;
    pages elsewhere are only kept. Installed while it lives. Message thread. */
class WalkPages final : public WebPages
{
public:
    WalkPages() { WebPages::Install (this); }
    ~WalkPages() override
    {
        WebPages::Install (nullptr);
        for (auto& browser : m_browsers)
            browser.join();
    }

    bool Open (const juce::URL& page) override
    {
        opened.add (page.toString (true));
        if (! page.toString (false).startsWith ("http://127.0.0.1:"))
            return true;
        m_waiting.add (page.toString (true));
        if (! hold)
            Release();
        return true;
    }

    /** The pages held so far load now. */
    void Release()
    {
        const auto jar = m_folder.Get().getChildFile ("jar").getFullPathName();
        for (const auto& page : m_waiting)
            m_browsers.emplace_back ([jar, page] { RunCurl ({ "-sS", "-L", "-c", jar, "-b", jar, "-o", "/dev/null", page }); });
        m_waiting.clear();
    }

    bool IsHolding() const { return ! m_waiting.isEmpty(); }

    juce::StringArray opened;
    bool hold = false;

private:
    TempFolder m_folder;
    juce::StringArray m_waiting;
    std::vector<std::thread> m_browsers;
};

/** The whole capture tool as a user meets it: the real capture window over the emulated
    flagship (firmware 33.4, its status polled, the device's own NAM installer with its slot
    picker), the engine on the emulated USB audio (free-running, a two-second sweep), a
    TONE3000 client on a loopback stand-in that answers the account, the Tone Packs, the
    tone, models and trainings itself (trainings succeed at their first poll unless held;
    the model is A2.nam of the shared data) and hands sign-in and the upload tickets to the
    OAuth peer, whose s3rver takes the recordings. The X pointer and keys drive it; pictures
    of the window go to `shots`. Message thread. */
struct CaptureWalkRig : CaptureWindowRig
{
    static constexpr double kSweepSeconds = 2.0;
    static constexpr int kUserId = 7;
    static constexpr int kOwnPackId = 310;

    // A firmware with the recording gain and NAM slots, as users run now.
    CaptureWalkRig() : CaptureWindowRig (33, 4)
    {
        switches->pacing = EmulatedAudioPacing::freeRun;
        CaptureSignals::WriteWav (sweepFile, CaptureSignals::MakeSweep (kSweepSeconds), 32);
        CaptureSignals::WriteWav (testFile, CaptureSignals::MakeTestLevel(), 32);
        shots = ShotsFolder();
        SharedDataFile ("nam/A2.nam").loadFileAsData (model);
        avatar = MakeAvatar();
        server.SetHandler ([this] (const LoopbackHttpServer::Request& r) { return Answer (r); });
        PollTheScene();
        // The skin and images, as the application's: the installer's slot picker is drawn with them.
        toolHost.skin = &look.store;
        toolHost.images = &images;
        tools = std::make_unique<CaptureSideTools> (toolHost, Factories());
    }

    /** A device manager that reads the settings' poll intervals, as the application's does,
        polling the device's status (its scene: the scene check asks for it) but no block
        states; the rig's own has no settings and polls nothing. */
    void PollTheScene()
    {
        tools.reset();
        StartPollingManager (config);
        toolHost.deviceManager = dm.get();
        emulator.ClearRecords();
    }

    /** The application's factories (the device's own installer among them), but the engine
        on this rig's audio and files. */
    SIDE_TOOL_FACTORIES Factories()
    {
        auto factories = MakeSideToolFactories ([] { return true; });
        factories.engine = [this] (const juce::String& deviceName, const juce::File&, const juce::File&,
                                   std::function<void (bool)> onRecordingChanged) {
            auto sw = switches;
            auto engine = std::make_unique<NamCaptureAudioEngine> (
                deviceName, testFile, sweepFile,
                [sw] (juce::OwnedArray<juce::AudioIODeviceType>& list) { list.add (new EmulatedUsbAudioType (sw)); });
            engine->SetOnRecordingChanged (std::move (onRecordingChanged));
            return std::unique_ptr<NamCaptureEngine> (std::move (engine));
        };
        return factories;
    }

    ~CaptureWalkRig()
    {
        // The handler reads this rig's members, which go before the base's server: none of
        // its calls may still be running when they do.
        server.Stop();
        // The view goes before the client it listens to.
        stepped = nullptr;
        tools.reset();
        client.reset();
        // The device manager made on `config` writes its effect cache from the settings as it
        // goes: it goes while they are still here.
        guard.reset();
        comm.reset();
        dm.reset();
    }

    /** Starts the OAuth peer with `options`; false (with the reason) when it cannot run. */
    bool StartPeer (juce::String& why, const std::vector<std::string>& options, T3kPeer::Naming naming = T3kPeer::Naming::byThePeer)
    {
        why = T3kPeer::Unavailable();
        if (why.isEmpty() && ! CurlInstalled())
            why = "curl missing (scripts/setup.sh installs it)";
        if (why.isNotEmpty())
            return false;
        peer = std::make_unique<T3kPeer> (options, naming);
        if (peer->Port() == 0)
            why = "the OAuth peer did not start: run npm ci in " + T3kPeer::Folder().getFullPathName();
        return peer->Port() != 0;
    }

    /** Starts the OAuth peer and the client; false (with the reason) when the peer cannot run. */
    bool StartWeb (juce::String& why)
    {
        if (! StartPeer (why, {}))
            return false;
        client = std::make_unique<t3k::Client>();
        return true;
    }

    /** Starts the npm peer with a small catalogue and its trainings, and names it in the
        settings as a user would (TONE3000_HOST, TONE3000_WEB_SITE): the tool's client, with
        the program's own client id, is made on them. No rig client: the TONE3000 window
        the tool opens owns the process's one. False (with the reason) when it cannot run. */
    bool StartPeerInSettings (juce::String& why)
    {
        if (! StartPeer (why,
                         { "--client-id=" + t3k::Service::builtIn().clientId.toStdString(),
                           "--models=" + SharedDataFile ("nam").getFullPathName().toStdString() },
                         T3kPeer::Naming::bySettings))
            return false;
        // Into the settings file, read as at start-up: the keys alone open the peer's plain http.
        const auto file = config.GetSettingsFile();
        const auto url = peer->Url();
        if (! file.getParentDirectory().createDirectory()
            || ! file.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n  <VALUE name=\"TONE3000_HOST\" val=\""
                                       + url + "\"/>\n  <VALUE name=\"TONE3000_WEB_SITE\" val=\"" + url + "\"/>\n</PROPERTIES>\n"))
        {
            why = "the settings file could not be written";
            return false;
        }
        config.Load();
        config.m_pollIntervals[1] = 0; // as PollTheScene left it
        return config.m_tone3000Host == url;
    }

    /** What the emulator holds in NAM slot `slot` (VORT3_EMULATOR_NAMS::kScratchPad for the
        Scratch Pad): the model's name, empty when nothing was written there. */
    juce::String WrittenNam (int slot)
    {
        juce::String name;
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            const auto it = s.nams.written.find (slot);
            if (it != s.nams.written.end())
                name = it->second->name;
        });
        return name;
    }

    /** Opens the tool, its window in front; trainings are polled every 200 ms. */
    bool OpenTool()
    {
        Open();
        if (Window() == nullptr)
            return false;
        View().GetUploader().pollIntervalMs = 200;
        View().GetUploader().recoveryDelayMs = 200;
        Window()->toFront (true);
        return Until ([this] { return Window()->isShowing() && Window()->getPeer() != nullptr; });
    }

    /** The guard's turns, the message loop and a nudge of the X connection, until the
        condition holds (a loaded machine may take long: a minute at most, so that a step
        that never comes fails with its picture before ctest ends the whole walk). */
    bool Until (const std::function<bool()>& done, int maxMs = 60000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
        while (! done())
        {
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
                return false;
            Turn();
            pointer.Until (done, 45);
        }
        return true;
    }

    /** A single click, as a person makes it: a double-click time after the last press, on
        the control once it takes clicks and nothing lies over it under the pointer (an
        overlay that is still going, such as the installer's progress, would take it). */
    void Click (juce::Component& c, juce::Point<int> at)
    {
        pointer.MoveTo (c, at);
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        Until ([&] {
            return (juce::Time::getCurrentTime() - source.getLastMouseDownTime()).inMilliseconds()
                   > juce::MouseEvent::getDoubleClickTimeout() + 50;
        });
        Until ([&] {
            auto* under = juce::Desktop::getInstance().findComponentAt (source.getScreenPosition().roundToInt());
            return c.isEnabled() && c.isShowing() && under != nullptr && (under == &c || c.isParentOf (under));
        });
        pointer.Press();
        pointer.Release();
    }
    void Click (juce::Component& c) { Click (c, c.getLocalBounds().getCentre()); }

    /** Clicks into the editor, selects what it holds and types the text; true once it shows. */
    bool TypeInto (juce::TextEditor& editor, const juce::String& text)
    {
        Click (editor);
        if (! Until ([&] { return editor.hasKeyboardFocus (false); }))
            return false;
        pointer.TapKey (XK_a, true);
        pointer.Type (text);
        return Until ([&] { return editor.getText() == text; });
    }

    /** A picture of the capture window as it shows now, as `name`.png under `shots`. */
    juce::File Shot (const juce::String& name)
    {
        auto* window = Window();
        const auto file = shots.getChildFile (name + ".png");
        if (window == nullptr)
            return file;
        // What is on its way (a layout, a repaint) is handled first.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        const auto image = window->createComponentSnapshot (window->getLocalBounds());
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
        return file;
    }

    /** RW_SCREENSHOT_DIR when set (for a person to look at), else the test's temporary home. */
    juce::File ShotsFolder() const
    {
        const auto asked = juce::SystemStats::getEnvironmentVariable ("RW_SCREENSHOT_DIR", {});
        auto folder = asked.isNotEmpty() ? juce::File (asked) : home.folder.Get().getChildFile ("walk-screenshots");
        folder.createDirectory();
        return folder;
    }

    /** The requests of that method whose path starts so. */
    int CountSent (const std::string& method, const std::string& prefix) const
    {
        int n = 0;
        for (const auto& r : server.Requests())
            n += r.method == method && r.Path().rfind (prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    std::string Url() const { return server.Url().toStdString(); }

    /** The stand-in's own tone of the account, which the picker lists. */
    std::string OwnPackJson() const
    {
        return "{\"id\": " + std::to_string (kOwnPackId) + ", \"title\": \"Walk Amp Pack\", \"description\": \"Two clean captures\","
               " \"gear\": \"amp\", \"platform\": \"nam\", \"format\": \"nam\", \"is_public\": false, \"models_count\": 1,"
               " \"created_at\": \"2024-03-05T10:00:00Z\", \"url\": \"https://www.example.invalid/tones/310\","
               " \"makes\": [{\"id\": 1, \"name\": \"Fender Twin\"}], \"tags\": [], \"links\": [], \"images\": [],"
               " \"user\": {\"id\": 7, \"username\": \"walker\"}}";
    }

    LoopbackHttpServer::Reply Answer (const LoopbackHttpServer::Request& r)
    {
        using Reply = LoopbackHttpServer::Reply;
        const auto path = r.Path();
        const auto is = [&] (const char* method, const std::string& p) { return r.method == method && path == p; };
        const auto under = [&] (const char* method, const std::string& p) { return r.method == method && path.rfind (p, 0) == 0; };
        if (is ("GET", "/api/v1/user"))
            return Reply::Json (200, "{\"id\": " + std::to_string (kUserId) + ", \"username\": \"walker\", \"display_name\": \"Walk Tester\","
                                     " \"avatar_url\": \"" + Url() + "/avatar.png\"}");
        if (is ("GET", "/avatar.png"))
        {
            auto reply = Reply::Json (200, avatar);
            reply.headers = { { "Content-Type", "image/png" } };
            return reply;
        }
        if (under ("GET", "/files/"))
        {
            auto reply = Reply::Json (200, std::string (static_cast<const char*> (model.getData()), model.getSize()));
            reply.headers = { { "Content-Type", "application/octet-stream" } };
            return reply;
        }
        if (is ("GET", "/api/v1/tones/created"))
            return Reply::Json (200, "{\"page\": 1, \"page_size\": 25, \"total\": 1, \"total_pages\": 1, \"data\": [" + OwnPackJson() + "]}");
        if (is ("GET", "/api/v1/makes") || is ("GET", "/api/v1/tags") || under ("GET", "/api/v1/tones/search"))
            return Reply::Json (200, "{\"page\": 1, \"page_size\": 25, \"total\": 0, \"total_pages\": 0, \"data\": []}");
        if (is ("GET", "/api/v1/tones/" + std::to_string (kOwnPackId)))
            return Reply::Json (200, OwnPackJson());
        if (is ("GET", "/api/v1/models"))
            return Reply::Json (200, ModelsOf (r.target));
        if (is ("POST", "/api/v1/uploads"))
            return Raw (ForwardRequest (peer != nullptr ? peer->Port() : 0, r));
        if (is ("POST", "/api/v1/tones"))
            return Reply::Json (200, "{\"id\": 500, \"url\": \"https://www.example.invalid/tones/500\", \"images\": []}");
        if (under ("PATCH", "/api/v1/tones/"))
            return Reply::Json (200, "{\"id\": " + path.substr (14) + ", \"images\": []}");
        if (is ("POST", "/api/v1/trainings"))
            return Reply::Json (200, StartTrainings (r.body));
        if (is ("GET", "/api/v1/trainings"))
            return Reply::Json (200, "{\"page\": 1, \"page_size\": 25, \"total\": 0, \"total_pages\": 0, \"data\": []}");
        if (under ("GET", "/api/v1/trainings/"))
            return Reply::Json (200, TrainingDone (std::atoi (path.substr (18).c_str())));
        if (under ("PATCH", "/api/v1/models/"))
            return Reply::Json (200, "{\"id\": " + path.substr (15) + "}");
        if (r.method == "DELETE")
            return Reply::Json (204, "");
        // The OAuth pages and the sign-in's token exchange are the peer's.
        if (peer != nullptr)
            return Raw (ForwardRequest (peer->Port(), r));
        return Reply::Json (404, "{\"error\": \"not scripted\"}");
    }

    static LoopbackHttpServer::Reply Raw (std::string answer)
    {
        LoopbackHttpServer::Reply reply;
        reply.raw = std::move (answer);
        return reply;
    }

    /** Trainings start running; each has a model named as its output. */
    std::string StartTrainings (const std::string& body)
    {
        const auto request = juce::JSON::parse (juce::String (body));
        juce::String started;
        const std::lock_guard lock (m_mutex);
        m_maxEpochs = (int) request["max_epochs"];
        for (int i = 0; i < request["outputs"].size(); ++i)
        {
            const int id = m_nextTraining++;
            m_trainingNames[id] = request["outputs"][i]["name"].toString();
            started << (i > 0 ? ", " : "") << "{\"id\": " << id << ", \"model_id\": " << (id - 200) << ", \"model_name\": "
                    << juce::JSON::toString (request["outputs"][i]["name"]) << ", \"status\": \"running\"}";
        }
        return "{\"tone_id\": " + request["tone_id"].toString().toStdString() + ", \"trainings\": [" + started.toStdString() + "]}";
    }

    std::string TrainingDone (int id)
    {
        juce::String name;
        int epochs = 0;
        {
            const std::lock_guard lock (m_mutex);
            name = m_trainingNames.count (id) != 0 ? m_trainingNames[id] : juce::String ("Capture");
            epochs = m_maxEpochs;
        }
        const auto of = "/" + std::to_string (epochs);
        if (holdTrainings && id != kFirstTraining)
            return "{\"id\": " + std::to_string (id) + ", \"tone_id\": 500, \"status\": \"running\", \"status_text\": \"Training\","
                   " \"epochs\": 120, \"max_epochs\": " + std::to_string (epochs) + ", \"logs\": \"Loading the recording\\nEpoch 1"
                   + of + " ESR 0.4512\\nEpoch 60" + of + " ESR 0.0811\\nEpoch 120" + of + " ESR 0.0199\\n\"}";
        return "{\"id\": " + std::to_string (id) + ", \"tone_id\": 500, \"status\": \"succeeded\", \"status_text\": \"Done\","
               " \"epochs\": " + std::to_string (epochs) + ", \"max_epochs\": " + std::to_string (epochs)
               + ", \"esrs\": [{\"esr\": 0.0123, \"max_value\": 1.0}], \"logs\": \"Loading the recording\\nEpoch " + std::to_string (epochs) + of
               + " ESR 0.0123\\nDone\\n\", \"model\": {\"id\": " + std::to_string (id - 200) + ", \"name\": "
               + juce::JSON::toString (name).toStdString() + ", \"model_url\": \"" + Url() + "/files/" + std::to_string (id - 200) + ".nam\"}}";
    }

    /** The own pack's one capture; the new tone's trained models. */
    std::string ModelsOf (const std::string& target)
    {
        const auto tone = juce::URL ("http://x" + target).getParameterValues()[juce::URL ("http://x" + target).getParameterNames().indexOf ("tone_id")];
        juce::String models;
        if (tone.getIntValue() == kOwnPackId)
            models = "{\"id\": 41, \"tone_id\": 310, \"name\": \"Walk Amp Clean\", \"model_url\": \"" + Url() + "/files/41.nam\"}";
        else
        {
            const std::lock_guard lock (m_mutex);
            for (const auto& [id, name] : m_trainingNames)
                models << (models.isEmpty() ? "" : ", ") << "{\"id\": " << (id - 200) << ", \"tone_id\": " << tone << ", \"name\": "
                       << juce::JSON::toString (name) << ", \"model_url\": \"" << Url() << "/files/" << (id - 200) << ".nam\"}";
        }
        return "{\"page\": 1, \"page_size\": 25, \"total\": 1, \"total_pages\": 1, \"data\": [" + models.toStdString() + "]}";
    }

    static std::string MakeAvatar()
    {
        juce::Image image (juce::Image::ARGB, 64, 64, true);
        {
            juce::Graphics g (image);
            g.setColour (juce::Colour (0xff2f8fd8));
            g.fillEllipse (0.0f, 0.0f, 64.0f, 64.0f);
            g.setColour (juce::Colours::white);
            g.fillEllipse (20.0f, 12.0f, 24.0f, 24.0f);
        }
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream (image, out);
        return { static_cast<const char*> (out.getData()), out.getDataSize() };
    }

    DefaultBuiltInLook look;
    Vort3ImageDepot images;
    TempFolder audioFolder;
    juce::File testFile = audioFolder / CaptureSignals::kTestLevelFileName;
    juce::File sweepFile = audioFolder / CaptureSignals::kSweepFileName;
    std::shared_ptr<EmulatedUsbAudioSwitches> switches = std::make_shared<EmulatedUsbAudioSwitches>();
    juce::MemoryBlock model;
    std::string avatar;
    juce::File shots;
    /** While set, every training but the first answers that it is still running, at epoch 120. */
    std::atomic<bool> holdTrainings { false };
    std::unique_ptr<T3kPeer> peer;
    std::unique_ptr<t3k::Client> client;
    WalkPages pages;
    ScriptedDialogs dialogs;
    XServerPointer pointer;

private:
    std::mutex m_mutex;
    static constexpr int kFirstTraining = 900;
    int m_nextTraining = kFirstTraining;
    int m_maxEpochs = 0;
    std::map<int, juce::String> m_trainingNames;
};
