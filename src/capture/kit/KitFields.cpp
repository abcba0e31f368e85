/*
 * Keeps tooltip text and the required mark as named properties on the components themselves,
 * styles text fields, and runs the amber flash. A flash is an overlay child of the target's
 * top-level component, placed around the target and redrawn on each display frame. Nobody holds a
 * pointer to it: a repeated request finds it by searching the top-level component's children. It
 * deletes itself when its time is up or when that top-level component goes.
 */
#include "capture/kit/KitFields.h"

#include "capture/kit/FormattedText.h"
#include "core/Clock.h"
#include "t3b/KitDrawing.h"

#include <cmath>
#include <memory>

namespace ncu
{
namespace
{
constexpr juce::uint32 kFlashMs = 1500;
const juce::Colour kAmber ((juce::uint8) 245, (juce::uint8) 166, (juce::uint8) 35);

// The overlay tracks two components it does not own, so both are held weakly and checked before
// use. It must live on the heap, since both of its ends are a delete of itself.
class AmberFlash final : public juce::Component, private juce::ComponentListener
{
public:
    AmberFlash (juce::Component& target, juce::Component& top) : m_target (&target)
    {
        // The overlay covers the target, so clicks have to pass through it to the field beneath.
        setInterceptsMouseClicks (false, false);
        setAlwaysOnTop (true);
        target.addComponentListener (this);
        top.addComponentListener (this);
        m_top = &top;
        Restart();
        m_frames = std::make_unique<juce::VBlankAttachment> (this, [this] { OnFrame(); });
    }

    ~AmberFlash() override
    {
        // Frames stop first, so OnFrame cannot run on a half-destroyed overlay. The listeners are
        // then removed from whichever component still exists.
        m_frames.reset();
        if (auto* target = m_target.get())
            target->removeComponentListener (this);
        if (auto* top = m_top.get())
            top->removeComponentListener (this);
    }

    void Restart() { m_start = Clock::Get().Now(); }
    juce::Component* GetTarget() const { return m_target.get(); }

    // Converts the target's bounds from its parent's coordinates to those of the overlay's parent,
    // then adds 18 px on each side for the glow. It does nothing until the overlay has been added
    // to a parent.
    void Reposition()
    {
        auto* target = m_target.get();
        auto* top = getParentComponent();
        if (target == nullptr || top == nullptr)
            return;
        const auto r = top->getLocalArea (target->getParentComponent(), target->getBounds()).expanded (18);
        setBounds (r.getX(), r.getY(), juce::jmax (r.getWidth(), 0), juce::jmax (r.getHeight(), 0));
    }

    void OnFrame()
    {
        auto* target = m_target.get();
        if (Clock::ElapsedSince (m_start) < kFlashMs && target != nullptr && target->isShowing())
        {
            // The listeners hear only the target and the top-level component. Repositioning on
            // each frame also follows a move of a parent in between, such as scrolled content.
            Reposition();
            repaint();
            return;
        }
        // Not from inside the frame callback: the attachment goes with the flash.
        juce::MessageManager::callAsync ([weak = juce::Component::SafePointer<AmberFlash> (this)] {
            // Several frames may pass before the message runs, each posting its own delete. The
            // first one deletes the overlay and the later ones find the pointer null.
            if (auto* flash = weak.getComponent())
                delete flash;
        });
    }

    void paint (juce::Graphics& g) override
    {
        const auto elapsed = Clock::ElapsedSince (m_start);
        if (elapsed >= kFlashMs)
            return;
        // Half a sine wave per 500 ms gives three pulses in the 1500 ms: p is 0 at 0 ms, 1 at 250
        // ms and near 0 again at 499 ms.
        const float p = (float) std::sin ((double) (elapsed % 500) / 500.0 * juce::MathConstants<double>::pi);
        // The overlay reaches 18 px past the target, so 14 px in leaves this rectangle 4 px
        // outside the target's edge.
        const auto inner = getLocalBounds().toFloat().reduced (14.0f);
        for (int i = 0; i <= 16; i += 2)
        {
            // The glow fades outwards: at the top of a pulse the ring at i 0 has alpha 0.15 and
            // the one at i 16 about 0.017.
            g.setColour (kAmber.withAlpha (p * 0.6f * (1.0f - (float) i / 18.0f) * 0.25f));
            g.drawRoundedRectangle (inner.expanded ((float) i), (float) i + 8.0f, 2.0f);
        }
        g.setColour (kAmber.withAlpha (p * 0.55f));
        // Two px further in, a 4 px stroke fills exactly the band from the target's edge to 4 px
        // outside it.
        g.drawRoundedRectangle (inner.reduced (2.0f), 8.0f, 4.0f);
    }

private:
    void componentMovedOrResized (juce::Component&, bool, bool) override { Reposition(); }

    // The top-level component holds the flash without owning it: going with it keeps
    // a window closed mid-flash from leaking the overlay.
    void componentBeingDeleted (juce::Component& component) override
    {
        // Deletion of the target alone is not handled here: its weak reference turns null and the
        // next frame ends the flash.
        if (&component == m_top.get())
            delete this;
    }

    juce::WeakReference<juce::Component> m_target;
    juce::WeakReference<juce::Component> m_top;
    juce::uint32 m_start = 0;
    std::unique_ptr<juce::VBlankAttachment> m_frames;
};

AmberFlash* FindAmberFlash (juce::Component& component)
{
    auto* top = component.getTopLevelComponent();
    if (top == &component)
        return nullptr;
    for (auto* child : top->getChildren())
        if (auto* flash = dynamic_cast<AmberFlash*> (child); flash != nullptr && flash->GetTarget() == &component)
            return flash;
    return nullptr;
}
} // namespace

void SetTip (juce::Component& component, const juce::String& text)
{
    if (text.isEmpty())
        component.getProperties().remove ("ncuTip");
    else
        component.getProperties().set ("ncuTip", text);
}

juce::String GetTip (const juce::Component& component)
{
    return component.getProperties()["ncuTip"].toString();
}

void SetNeeded (juce::TextEditor& editor, bool needed)
{
    // The comparison comes first so that a caller can set the mark repeatedly without causing
    // repaints.
    if (IsNeeded (editor) == needed)
        return;
    editor.getProperties().set ("ncuNeeded", needed);
    editor.repaint();
}

bool IsNeeded (const juce::Component& component)
{
    return (bool) component.getProperties().getWithDefault ("ncuNeeded", false);
}

void StyleEditor (juce::TextEditor& editor, bool centred, const juce::String& placeholder, float fontSize)
{
    const auto font = MakeFont (0, fontSize);
    editor.setFont (font);
    // The font and text colour set on the editor apply to text entered later; the calls for all
    // text bring what is already there into line.
    editor.applyFontToAllText (font);
    editor.setColour (juce::TextEditor::textColourId, juce::Colour (0xfff0f0f0));
    editor.applyColourToAllText (juce::Colour (0xfff0f0f0));
    editor.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    editor.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff24426a));
    editor.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    editor.setTextToShowWhenEmpty (placeholder, juce::Colour (0xff777777));
    editor.setJustification (centred ? juce::Justification::centred : juce::Justification::centredLeft);
    editor.setIndents (centred ? 4 : 10, 0);
    editor.setScrollbarsShown (false);
    editor.setSelectAllWhenFocused (false);
}

void SetEditorEnabled (juce::TextEditor& editor, bool enabled)
{
    const juce::Colour colour (enabled ? 0xfff0f0f0 : 0xff7a7a7a);
    // The colour is checked as well as the state, because StyleEditor resets it: a disabled field
    // that was restyled gets its grey back here.
    if (editor.isEnabled() == enabled && editor.findColour (juce::TextEditor::textColourId) == colour)
        return;
    editor.setEnabled (enabled);
    editor.setColour (juce::TextEditor::textColourId, colour);
    editor.applyColourToAllText (colour);
}

void DrawRoundedImage (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area, float radius)
{
    if (! image.isValid())
        return;
    juce::Graphics::ScopedSaveState state (g);
    juce::Path clip;
    clip.addRoundedRectangle (area.toFloat(), radius);
    g.reduceClipRegion (clip);
    t3b::DrawImageCover (g, image, area);
}

void Flash (juce::Component& component)
{
    auto* top = component.getTopLevelComponent();
    // A component without a parent is its own top-level component, so there is nothing above it to
    // carry an overlay.
    if (top == &component)
        return;
    if (auto* flash = FindAmberFlash (component))
    {
        flash->Restart();
        flash->repaint();
        return;
    }
    auto* flash = new AmberFlash (component, *top); // owned by the top-level component until it deletes itself
    top->addAndMakeVisible (flash);
    flash->toFront (false);
    // Must follow addAndMakeVisible, as the bounds are worked out relative to the parent.
    flash->Reposition();
}

juce::Component* FindFlash (juce::Component& component)
{
    return FindAmberFlash (component);
}
} // namespace ncu
