#pragma once

#include "capture/kit/KitButton.h"
#include "skin/CachedShadow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace ncu
{
/** A question, message or small form laid over the capture view: dimmed background, a card
    with a heading, a body and a row of kit buttons. A press hides the panel, runs the
    button's action and then onClose. The view owns it; message thread. */
class DialogPanel final : public juce::Component
{
public:
    struct BUTTON
    {
        juce::String label;
        int kind = 0;
        std::function<void()> action;
        bool isDefault = false;
        const char* icon = nullptr;
    };

    DialogPanel (const juce::String& title, std::unique_ptr<juce::Component> body, int bodyHeight,
                 const juce::Array<BUTTON>& buttons, int width, bool dismissOnOutsideClick);
    ~DialogPanel() override;

    /** The body is formatted text in the dialog style; markup is set as it is. */
    static std::unique_ptr<DialogPanel> CreateWithText (const juce::String& title, const juce::String& markup,
                                                        const juce::Array<BUTTON>& buttons, int width,
                                                        bool dismissOnOutsideClick);

    void SetArea (juce::Rectangle<int> area);
    void Press (int index);
    void PressDefault();
    void SetBusy (bool busy);
    bool IsBusy() const { return m_busy; }

    juce::Rectangle<int> GetCardBounds() const;
    const juce::String& GetTitle() const { return m_title; }
    int GetBodyHeight() const { return m_bodyHeight; }
    juce::Component* GetBody() const { return m_body.get(); }
    int GetButtonCount() const { return m_buttons.size(); }
    Button* GetButton (int index) const { return m_buttons[index]; }
    const CachedShadow& GetShadow() const { return m_shadow; }

    std::function<void()> onClose;
    bool coverTabs = false;
    bool centreButtons = false;

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

private:
    juce::String m_title;
    std::unique_ptr<juce::Component> m_body;
    int m_bodyHeight;
    juce::Array<BUTTON> m_buttonRecords;
    juce::OwnedArray<Button> m_buttons;
    int m_width;
    juce::Rectangle<int> m_area;
    bool m_dismissOnOutsideClick;
    bool m_busy = false;
    CachedShadow m_shadow { juce::DropShadow (juce::Colour (0x99000000), 40, { 0, 12 }), 12.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogPanel)
};
} // namespace ncu
