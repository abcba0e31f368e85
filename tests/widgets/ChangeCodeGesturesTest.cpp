#include "support/OffscreenRendering.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLLabelComponent.h"

#include <gtest/gtest.h>

#include <functional>

using gestures::Click;
using gestures::MouseAt;

namespace
{
// One widget under test: the component that receives the gesture and its binding.
struct Subject
{
    std::unique_ptr<juce::Component> owner;
    VEXLEffectParam* param = nullptr;
    bool needsScreen = false;
};

template <typename Widget>
Subject Hold (std::unique_ptr<Widget> widget, bool needsScreen = false)
{
    Subject s;
    s.param = widget.get();
    s.owner = std::move (widget);
    s.needsScreen = needsScreen;
    return s;
}

std::unique_ptr<VEXLLabelComponent> Label (bool notify)
{
    auto label = std::make_unique<VEXLLabelComponent> (0, 0, 80, 20, "l", 12.0f, "text", juce::Font(),
                                                       juce::Colours::black, juce::Justification::centred);
    label->EnableChangeNotification (notify, false);
    return label;
}

struct Gesture
{
    const char* what;
    std::function<Subject()> make;
    std::function<void (juce::Component&)> act;
    std::vector<int> codes;
};
} // namespace

TEST (WidgetChangeCodes, EachGestureSendsItsCodes)
{
    const Gesture gestures[] = {
        { "label mouse-down", [] { return Hold (Label (true)); },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, { PCC_CLICK } },
        { "label mouse-down, notification off", [] { return Hold (Label (false)); },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, {} },
        { "label mouse-down while disabled",
          [] {
              auto label = Label (true);
              label->setEnabled (false);
              return Hold (std::move (label));
          },
          [] (juce::Component& c) { c.mouseDown (MouseAt (c)); }, {} },
        { "label finished edit", [] { return Hold (Label (true), true); },
          [] (juce::Component& c)
          {
              auto& label = dynamic_cast<VEXLLabelComponent&> (c);
              label.showEditor();
              label.getCurrentTextEditor()->setText ("new", false);
              label.hideEditor (false);
          },
          { PCC_TEXT_ENTRY } },
    };

    for (const auto& g : gestures)
    {
        auto subject = g.make();
        if (subject.needsScreen && ! lfrender::HasDisplay())
            continue;
        std::unique_ptr<gestures::OnScreen> shown;
        if (subject.needsScreen)
            shown = std::make_unique<gestures::OnScreen> (*subject.owner);
        gestures::ChangeRecorder recorder (*subject.param);
        g.act (*subject.owner);
        EXPECT_EQ (recorder.Settled(), g.codes) << g.what;
    }
}
