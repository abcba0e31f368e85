#pragma once

#include "model/catalogue/VEXLEffectParam.h"
#include "skin/SkinManager.h"
#include "support/DispatchUntil.h"
#include "support/MouseEvents.h"
#include "support/SkinTestArchives.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <utility>
#include <vector>

// What the widget tests share: mouse presses sent straight to a component (no window), a
// window for the in-place editors, and a small loaded skin.
namespace gestures
{
/** An event with a mouse button held: a press, or the release that ends it. */
inline juce::MouseEvent MouseAt (juce::Component& c, juce::Point<float> at = { 5.0f, 5.0f },
                                 juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    return mouse::At (c, at.x, at.y, 1, mods);
}

inline void Click (juce::Component& c, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    c.mouseDown (MouseAt (c, { 5.0f, 5.0f }, mods));
    c.mouseUp (MouseAt (c, { 5.0f, 5.0f }, mods)); // a release reports the buttons it lets go
}

inline void Type (juce::TextEditor& editor, const juce::String& text)
{
    for (auto character : text)
        editor.keyPressed (juce::KeyPress (0, {}, character));
}

// Mouse events at a point, as the framework sends them to a component.
using mouse::kLeft;
using mouse::kRight;

/** An event at a local position of the component, the press at `downAt`. */
inline juce::MouseEvent EventAt (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1,
                                 juce::Point<float> downAt = { -1, -1 })
{
    if (downAt.x < 0)
        downAt = at;
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &c, &c, now, downAt, now, clicks, false);
}

inline void Press (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1)
{
    c.mouseDown (EventAt (c, at, mods, clicks));
}

inline void Release (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1)
{
    c.mouseUp (EventAt (c, at, mods, clicks));
}

inline void Click (juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks = 1)
{
    Press (c, at, mods, clicks);
    Release (c, at, mods, clicks);
}

// Puts a component in a window of its own while it lives: the in-place editors take the
// keyboard focus, which the framework allows only on screen. Needs a display (ctest runs
// under Xvfb).
class OnScreen
{
public:
    explicit OnScreen (juce::Component& c) : m_component (&c)
    {
        c.setVisible (true);
        c.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    }
    ~OnScreen()
    {
        if (m_component != nullptr)
            m_component->removeFromDesktop();
    }

private:
    juce::Component::SafePointer<juce::Component> m_component;
};

using Changes = std::vector<std::pair<int, int>>;

// Records each change the way a panel reads it: code and data inside the callback.
class ChangeRecorder final : public juce::ChangeListener
{
public:
    explicit ChangeRecorder (VEXLEffectParam& p) : m_param (p) { m_param.addChangeListener (this); }
    ~ChangeRecorder() override { m_param.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        const int code = m_param.GetChangeCode();
        if (code == kMarker)
        {
            m_markerSeen = true;
            return;
        }
        codes.push_back (code);
        m_seen.push_back ({ code, m_param.GetChangeData() });
    }

    /** Lets every queued change arrive (changes are delivered asynchronously, in order). */
    const std::vector<int>& Settled()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        return codes;
    }

    /** (code, data) of everything sent since the last call, after waiting for `atLeast`
        changes (posted clicks come later than the marker would). Changes arrive in order,
        so once a marker sent behind them arrives nothing else is on the way. */
    Changes Take (size_t atLeast = 0)
    {
        DispatchUntil ([&] { return m_seen.size() >= atLeast; });
        m_markerSeen = false;
        m_param.SendParamChange ((PARAM_CHANGE_CODE) kMarker, false, 0);
        DispatchUntil ([&] { return m_markerSeen; });
        codes.clear();
        return std::exchange (m_seen, {});
    }

    std::vector<int> codes;

private:
    static constexpr int kMarker = 9999;
    VEXLEffectParam& m_param;
    Changes m_seen;
    bool m_markerSeen = false;
};

// A store holding a red 8 by 6 PNG, a blue 10 by 10 SVG, a 32 by 32 SVG whose cross sits
// inside its canvas, and the store's own magenta placeholder for images it lacks.
struct WidgetSkin
{
    static constexpr const char* kRedPng = "png/red.png";
    static constexpr const char* kGreenPng = "png/green.png";
    static constexpr const char* kBlueSvg = "svg/blue.svg";
    static constexpr const char* kInsetSvg = "svg/inset.svg";

    WidgetSkin()
    {
        const juce::String xml = "<SKIN skinEngineVersion=\"2.0\" skin=\"resources.zip\"/>";
        const auto svg = juce::String ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                       "<rect width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>");
        archive = MakeArchive ({ { kRedPng, MakePng (juce::Colours::red, 8, 6) },
                                 { kGreenPng, MakePng (juce::Colour (0xff00ff00), 4, 4) },
                                 { kBlueSvg, TextBlock (svg) },
                                 { kInsetSvg, TextBlock ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                                                         "viewBox=\"0 0 32 32\"><path d=\"M10 10 L22 22 M22 10 L10 22\" "
                                                         "stroke=\"#8c8c8c\" stroke-width=\"2\" fill=\"none\"/></svg>") },
                                 { SkinManager::kMissingImageName, MakePng (juce::Colour (0xffff00ff), 4, 4) } });
        loaded = store.LoadSkinXml (TextBlock (xml), 2.0).wasOk() && store.LoadResources (archive->Zip()).wasOk();
    }

    static std::unique_ptr<juce::XmlElement> Widget (const juce::String& attributes)
    {
        return juce::parseXML ("<Widget " + attributes + "/>");
    }

    std::unique_ptr<SkinTestArchive> archive;
    SkinManager store;
    bool loaded = false;
};
} // namespace gestures
