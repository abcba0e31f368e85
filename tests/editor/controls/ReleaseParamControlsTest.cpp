#include "editor/controls/ReleaseParamControls.h"

#include "skin/VEXLEffectParam_Impl.h"

#include <gtest/gtest.h>

namespace
{
// A control whose typed text would go out as a change if its editor were still open
// when it is deleted.
struct EditingControl final : juce::Component, VEXLEffectParam_Impl
{
    explicit EditingControl (int* cancelled) : m_cancelled (cancelled) {}
    ~EditingControl() override
    {
        if (editing)
            SendParamChange (PCC_TEXT_ENTRY, true, 0);
    }
    void CancelTextEdit() override
    {
        editing = false;
        ++*m_cancelled;
    }
    bool IsTextEditing() override { return editing; }
    void GetDisplayText (juce::String& out) override { out = {}; }
    void NameChanged() override {}
    bool editing = true;
    int* m_cancelled;
};

struct Counting final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    int calls = 0;
};
} // namespace

TEST (ReleaseParamControls, ControlsLeaveTheirParentAndListenerWithTheirEditorsClosed)
{
    struct Case
    {
        bool withListener, withParent;
    };
    for (const auto c : { Case { true, true }, Case { false, true }, Case { true, false }, Case { false, false } })
    {
        SCOPED_TRACE (juce::String (c.withListener ? "listener" : "no listener") + ", " + (c.withParent ? "parent" : "no parent"));
        juce::Component parent;
        Counting listener;
        int cancelled = 0;
        std::vector<std::unique_ptr<VEXLEffectParam>> controls;
        for (int i = 0; i < 3; ++i)
        {
            auto control = std::make_unique<EditingControl> (&cancelled);
            control->addChangeListener (&listener);
            parent.addAndMakeVisible (*control);
            controls.push_back (std::move (control));
        }
        std::vector<juce::Component::SafePointer<juce::Component>> components;
        for (auto& control : controls)
            components.emplace_back (dynamic_cast<juce::Component*> (control.get()));

        ReleaseParamControls (controls, c.withListener ? &listener : nullptr, c.withParent ? &parent : nullptr);

        EXPECT_TRUE (controls.empty());
        EXPECT_EQ (cancelled, 3) << "every open editor is dropped";
        EXPECT_EQ (listener.calls, 0) << "no typed text goes out as the controls go";
        for (auto& component : components)
            EXPECT_EQ (component.getComponent(), nullptr);
        EXPECT_EQ (parent.getNumChildComponents(), 0) << "a deleted child leaves its parent in any case";
    }
}

TEST (ReleaseParamControls, AnEmptyListIsLeftAlone)
{
    std::vector<std::unique_ptr<VEXLEffectParam>> controls;
    ReleaseParamControls (controls, nullptr, nullptr);
    EXPECT_TRUE (controls.empty());
}
