#pragma once

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingWebPages.h"
#include "support/ScriptedDialogs.h"
#include "support/T3kClientRig.h"
#include "support/TempCacheHome.h"
#include "support/TempFolder.h"
#include "support/TempHome.h"
#include "t3b/ImageLoader.h"
#include "t3k/Records.h"
#include "ui/Kit.h"
#include "ui/Screen.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Tones, a navigator and the stand-in service for the second TONE3000 screens' tests.
namespace uifix
{
/** The palette back to light when the test ends, whatever it switched to. */
struct LightAfterwards
{
    ~LightAfterwards()
    {
        juce::Component root;
        ui::setDarkTheme (false, root);
    }
};

/** A stack of screens; counts pops. */
struct TestNavigator final : ui::Navigator
{
    void push (std::unique_ptr<ui::Screen> screen) override { stack.push_back (std::move (screen)); }
    void pop() override
    {
        ++pops;
        if (! stack.empty())
            stack.pop_back();
    }
    ui::Screen* current() override { return stack.empty() ? nullptr : stack.back().get(); }
    int headerAccessoryWidth (int, int) override { return accessory; }

    std::vector<std::unique_ptr<ui::Screen>> stack;
    int pops = 0;
    int accessory = 0;
};

inline t3k::Tone MakeTone (int id, const juce::String& format = "nam")
{
    t3k::Tone tone;
    tone.id = id;
    tone.title = "Tone " + juce::String (id);
    tone.gear = "amp";
    tone.format = format;
    tone.license = "t3k";
    tone.url = "https://www.example.invalid/tones/" + juce::String (id);
    tone.user.username = "maker";
    tone.user.display_name = "Maker";
    tone.downloads_count = 1234;
    tone.favorites_count = 5;
    tone.models_count = 3;
    return tone;
}

inline t3k::Model MakeModel (int id, const juce::String& name, const juce::String& url = {}, const juce::String& size = "standard",
                             const juce::String& architecture = "2")
{
    t3k::Model model;
    model.id = id;
    model.name = name;
    model.model_url = url;
    model.size = size;
    model.architecture_version = architecture;
    return model;
}

/** A small PNG of one colour. */
inline std::string Png (juce::Colour colour, int side = 8)
{
    juce::Image image (juce::Image::RGB, side, side, true);
    image.clear (image.getBounds(), colour);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return std::string (static_cast<const char*> (out.getData()), out.getDataSize());
}

inline LoopbackHttpServer::Reply PngReply (juce::Colour colour, bool held = false)
{
    LoopbackHttpServer::Reply reply;
    reply.headers = { { "Content-Type", "image/png" } };
    reply.body = Png (colour);
    reply.holdBeforeHead = held;
    return reply;
}


/** The client on the loopback stand-in, signed in, with the image loader, scripted dialogs,
    recorded web pages and a home and cache of the test's own. */
struct Service
{
    Service() { rig.SignIn (3600000); }

    /** Runs the loop until everything posted before this call has run. */
    static bool Settle()
    {
        auto done = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([done] { *done = true; });
        return DispatchUntil ([done] { return *done; });
    }

    TempHome home;
    TempCacheHome cache;
    T3kClientRig rig;
    ui::ImageLoader images;
    ScriptedDialogs dialogs;
    RecordingWebPages pages;
};
} // namespace uifix
