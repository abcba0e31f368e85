#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** The base of the updater's full-window panels: a component at (229, 8), 610 by 502,
    over the window's right-hand area, reporting to the window through its Listener.
    Owned by the window or a device description; message thread. */
class firmletPanel : public juce::Component
{
public:
    /** What the window does with a panel's events. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void panelOkay() = 0;
        virtual void panelCancel() = 0;
        virtual void panelSendData (const juce::MemoryBlock& /*image*/) {}
        virtual void panelCancelTransfer() {}
        virtual void panelShowSendPage() = 0;
        virtual void panelShowReceivePage() {}
    };

    firmletPanel();

    virtual bool CanClose() = 0;
    virtual bool CanCancel() = 0;

    void SetListener (Listener* listener) { m_listener = listener; }
    void ClearListener() { m_listener = nullptr; }
    Listener* GetListener() const { return m_listener; }

    /** Toggle states without notifications; null entries are skipped. */
    static void CheckAll (const std::vector<juce::Button*>& buttons);
    static void UncheckAll (const std::vector<juce::Button*>& buttons);
    static void InvertChecks (const std::vector<juce::Button*>& buttons);

    void paint (juce::Graphics&) override {}

protected:
    Listener* m_listener = nullptr;
};

/** Static lines of text in one font, one line height apart; clicks pass through. */
class firmletPanelText : public juce::Component
{
public:
    firmletPanelText (const juce::String& text, const juce::Font& font, juce::Colour colour, int lineHeight);
    void SetText (const juce::String& text);
    const juce::StringArray& GetLines() const { return m_lines; }
    void paint (juce::Graphics& g) override;

private:
    juce::StringArray m_lines;
    juce::Font m_font;
    juce::Colour m_colour;
    int m_lineHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletPanelText)
};

/** The round "i" button, 18 by 18. */
class firmletInfoButton : public juce::Button
{
public:
    explicit firmletInfoButton (const juce::Font& font);
    void paintButton (juce::Graphics& g, bool over, bool down) override;

private:
    juce::Font m_font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletInfoButton)
};

/** A panel of a title, text lines, an optional read-only text field and one or two
    buttons: a window panel (its buttons report to the listener) or run in a blocking modal
    loop of its own (its result 1 for the primary button, 0 for cancel). */
/** The read-only notes field of the updater's panels: dark, 14/10 indents, lines 18 pixels
    apart in the regular face at 15.2. */
void StyleFirmletNotesField (juce::TextEditor& field, const juce::Typeface::Ptr& regular);

class firmletTextPanel : public firmletPanel, public juce::Button::Listener
{
public:
    firmletTextPanel();
    ~firmletTextPanel() override;

    bool CanClose() override { return true; }
    bool CanCancel() override { return true; }

    void SetTitle (const juce::String& text);
    void AddLine (const juce::String& text, juce::Colour colour, int y);
    /** The field is made on the first call; later calls replace its text and bounds. */
    void SetTextField (const juce::String& text, juce::Rectangle<int> bounds);
    /** The primary from "btnPrimaryGray" when grey, else "btnPrimary"; cancel only with a text. */
    void SetButtons (const juce::String& primaryText, const juce::String& cancelText, bool grey);
    /** 0 at once without a usable sheet host. */
    int RunModal();
    void Finish (int result);

    juce::TextEditor* GetTextField() const { return m_field.get(); }
    const juce::String& GetTitle() const { return m_title; }
    juce::StringArray GetLineTexts() const
    {
        juce::StringArray texts;
        for (const auto& line : m_lines)
            texts.add (line.text);
        return texts;
    }
    juce::Button* GetPrimaryButton() const { return m_primary.get(); }
    juce::Button* GetCancelButton() const { return m_cancel.get(); }
    bool IsRunningModal() const { return m_runningModal; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void buttonClicked (juce::Button* button) override;

private:
    struct LINE
    {
        juce::String text;
        juce::Colour colour;
        int y;
    };
    void StyleTextField();

    juce::String m_title;
    std::vector<LINE> m_lines;
    bool m_runningModal = false;
    juce::Typeface::Ptr m_regular, m_bold;
    std::unique_ptr<juce::TextEditor> m_field;
    std::unique_ptr<juce::Button> m_primary, m_cancel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletTextPanel)
};
