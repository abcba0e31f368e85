// Shows the second TONE3000 screens' detail page of a stand-in tone (served on a loopback
// port: the tone, its three models, a cover and an avatar) in a window with ui's
// look-and-feel; grabs the screen in the light theme (to the output path), switches to
// dark and grabs again (the same name with "-dark" before the extension). Exits 0 only
// when the tone, its models and its cover arrived.
#include "support/LoopbackHttpServer.h"
#include "support/ShowcaseLoop.h"
#include "t3b/ImageLoader.h"
#include "t3k/Client.h"
#include "t3k/Service.h"
#include "t3k/TokenStore.h"
#include "ui/Kit.h"
#include "ui/LookAndFeel.h"
#include "ui/ToneDetailScreen.h"

#include <iostream>

namespace
{
// Run puts a loopback server behind the real client and detail screen, so the page fills by the
// same requests as it would from the service. Serve registers the JSON and the images that Png
// draws, and Content hosts the screen with a Navigator that goes nowhere. Run waits until the data
// and both images are in the view, then grabs each theme after a fresh paint. Lifetimes are
// nested: the window goes first, then the image loader and the client, and the service is
// uninstalled before the server stops.
constexpr const char* kProgram = "ui_detail_showcase";
using Reply = LoopbackHttpServer::Reply;

// Draws a gradient with either a centred ellipse or six bars. At 64 by 64 the inset is 16, giving
// a circle 32 across; at 960 by 540 the bars start at x = 120, 240 and so on to 720, each about 69
// wide.
std::string Png (int w, int h, bool round)
{
    // The inner block ends the Graphics before the image is encoded, so the drawing is finished by
    // then.
    juce::Image image (juce::Image::ARGB, w, h, true);
    {
        juce::Graphics g (image);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff7c4a1e), 0.0f, 0.0f, juce::Colour (0xff1f2937), (float) w,
                                                 (float) h, false));
        g.fillAll();
        g.setColour (juce::Colour (0xffe5c07b));
        if (round)
            g.fillEllipse (juce::Rectangle<float> ((float) w, (float) h).reduced ((float) w / 4.0f));
        else
            for (int i = 0; i < 6; ++i)
                g.fillRoundedRectangle ((float) (w / 8 + i * w / 8), (float) h * 0.55f, (float) w / 14, (float) h / 5, 4.0f);
    }
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string would end.
    return std::string (static_cast<const char*> (out.getData()), out.getDataSize());
}

Reply Image (std::string body)
{
    Reply reply;
    reply.headers = { { "Content-Type", "image/png" } };
    reply.body = std::move (body);
    return reply;
}

/** The stand-in service: tone 7 and its models. */
void Serve (LoopbackHttpServer& server)
{
    // The server's own address goes into the image links of the JSON, so the cover and the avatar
    // are fetched from this server too.
    const auto base = server.Url().toStdString();
    server.Route ("/api/v1/tones/7",
                  Reply::Json (200, R"({"id": 7, "title": "Plexi Super Lead 1968", "gear": "amp", "format": "nam", "license": "t3k",
        "url": "https://www.example.invalid/tones/7", "published_at": "2024-03-05T10:20:30Z",
        "description": "Captured from a 1968 head through a 4x12 with two ribbon microphones. The bright channel is jumpered to the normal one and the presence sits at noon.",
        "downloads_count": 1234, "favorites_count": 56, "models_count": 3, "is_favorite": true,
        "images": [")" + base + R"(/img/cover.png"],
        "makes": [{"name": "Red Barn"}, {"name": "Kessel"}], "tags": [{"name": "crunch"}, {"name": "classic rock"}, {"name": "british"}],
        "user": {"username": "ana", "display_name": "Ana Capture", "is_verified": true, "avatar_url": ")" + base + R"(/img/avatar.png"}})"));
    // Run waits for exactly three rows, so adding or removing a model here means changing that
    // count. The model links use the reserved .invalid domain, which does not resolve; the third
    // model leaves out architecture_version.
    server.Route ("/api/v1/models", Reply::Json (200, R"({"data": [
        {"id": 1, "tone_id": 7, "name": "Bright - edge of breakup", "model_url": "https://files.invalid/a/1.nam", "size": "standard", "architecture_version": "2"},
        {"id": 2, "tone_id": 7, "name": "Bright - cranked", "model_url": "https://files.invalid/a/2.nam", "size": "custom", "architecture_version": "2"},
        {"id": 3, "tone_id": 7, "name": "Normal - clean", "model_url": "https://files.invalid/a/3.nam", "size": "lite"}],
        "page": 1, "total": 3, "total_pages": 1})"));
    server.Route ("/img/cover.png", Image (Png (960, 540, false)));
    server.Route ("/img/avatar.png", Image (Png (64, 64, true)));
}

// Gives the screen a navigator to hold without a stack behind it: a pushed screen is destroyed at
// once, and there is no current one.
struct Navigator final : ui::Navigator
{
    void push (std::unique_ptr<ui::Screen>) override {}
    void pop() override {}
    ui::Screen* current() override { return nullptr; }
};

struct Content : juce::Component
{
    Content()
    {
        setLookAndFeel (&lookAndFeel);
        screen = std::make_unique<ui::ToneDetailScreen> (navigator, ui::ToneDetailScreen::Brand { "TONE3000", "Tone details" }, 7,
                                                         ui::ToneDetailOptions { true, true, "Picked for the showcase" });
        addAndMakeVisible (*screen);
        // Must follow the creation of the screen, because setSize calls resized, which uses the
        // pointer without a check.
        setSize (1000, 900);
    }
    ~Content() override
    {
        // The screen goes while the look-and-feel and the navigator it was given still exist; the
        // look-and-feel is detached before its own destruction.
        screen.reset();
        setLookAndFeel (nullptr);
    }
    void resized() override { screen->setBounds (getLocalBounds()); }
    // Draws nothing itself; the count lets Run tell that a new paint has taken place.
    void paint (juce::Graphics&) override { ++paints; }

    ui::LookAndFeel lookAndFeel;
    Navigator navigator;
    std::unique_ptr<ui::ToneDetailScreen> screen;
    int paints = 0;
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;
    // The showcase's tokens stay out of the desktop's keyring.
    t3k::TokenStore::useLibraryForTests ("libsecret-absent.so.0");
    LoopbackHttpServer server;
    Serve (server);
    const t3k::Service service { server.Url() + "/", "rigwriteSHOWCASESHOWCASESHOWCASESHOWCA", "https://www.example.invalid" };
    // Only a pointer to a local is installed, so it is taken back at the end of Run, after the
    // client's block and before the service goes out of scope.
    t3k::Service::install (&service);
    int code = 0;
    {
        t3k::Client client;
        // The expiry lies an hour ahead (3600000 ms), and Serve has no route for refreshing
        // tokens.
        client.setTokens ({ "showcase-access", "showcase-refresh", juce::Time::currentTimeMillis() + 3600000 }, false);
        ui::ImageLoader images;
        auto window = std::make_unique<showcase::Window<Content>> ("TONE3000 tone", juce::Colours::black);
        auto& view = window->content.screen->view;
        // The parts arrive separately, so each is tested: the tone, the rows, the cover and the
        // avatar. Leaving one out could let the grab show a half-filled page.
        const bool up = showcase::PumpUntil ([&] {
            return window->isShowing() && view.tone.has_value() && view.modelList.rows.size() == 3 && view.coverImage.getImage().isValid()
                && view.creatorBadge.avatar.getImage().isValid();
        }, 0);
        // Everything has arrived: the next full paint shows all of it.
        auto paintedAfresh = [&] {
            // The count is taken before repaint, which only marks the window dirty; the paint
            // comes later from the message loop, which PumpUntil runs.
            const int before = window->content.paints;
            window->content.repaint();
            return showcase::PumpUntil ([&] { return window->content.paints > before; }, 100);
        };
        if (! up)
        {
            std::cerr << kProgram << ": the tone did not come up" << std::endl;
            code = 5;
        }
        else if (output.isNotEmpty())
        {
            if (! paintedAfresh() || ! showcase::GrabScreen (output, kProgram))
                code = 4;
            ui::setDarkTheme (true, window->content);
            const juce::File first (output);
            // For example, shot.png gives shot-dark.png in the same folder.
            const auto dark = first.getSiblingFile (first.getFileNameWithoutExtension() + "-dark" + first.getFileExtension());
            // A failed light grab skips the dark one and keeps code 4.
            if (code == 0 && (! paintedAfresh() || ! showcase::GrabScreen (dark.getFullPathName(), kProgram)))
                code = 4;
        }
        else
        {
            juce::MessageManager::getInstance()->runDispatchLoop();
        }
        // The view reference above points into this window and must not be used after this line.
        window.reset();
    }
    t3k::Service::install (nullptr);
    return code;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
