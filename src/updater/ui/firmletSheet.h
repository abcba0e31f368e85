#pragma once

#include "skin/SkinManager.h"
#include "updater/ui/FirmletSheetLayout.h"

#include <functional>
#include <memory>

/** The updater's own dialog: a dimmed layer over the whole updater window (the sheet host)
    with a dark rounded panel of content blocks and one or two buttons. Never a window of
    its own. Built, shown once and destroyed by its user; message thread only. */
class firmletSheet : public juce::Component, public juce::Button::Listener
{
public:
    using OverlayCallback = std::function<void (juce::Component*, bool shown)>;

    /** The process's sheet host: the component sheets cover, the skin they read, and the
        host's way of showing a component as its overlay. */
    static void SetHost (juce::Component* host, SkinManager* skin, OverlayCallback overlay);
    /** Forgets the host when it is the registered one. */
    static void ClearHost (juce::Component* host);
    /** A host is registered, this is the message thread and the host is on screen. */
    static bool IsHostShowing();
    static void NotifyHost (juce::Component* component, bool shown);
    static juce::Component* GetHost();
    static SkinManager* GetHostSkin();

    /** Tests: the next sheet to show is closed at once with `result`, its laid-out blocks
        handed to `onBlocks` first. Answers queue in order; while one waits, the alert
        functions show their sheet over a registered host even when it is off screen. */
    static void AnswerNextSheet (int result, std::function<void (const std::vector<SHEET_BLOCK>&)> onBlocks = {});
    static void ClearSheetAnswers();

    firmletSheet();
    ~firmletSheet() override;

    void AddHeading (const juce::String& text);
    void AddFileLine (const juce::String& text);
    void AddDetailLine (const juce::String& text);
    void AddBullet (const juce::String& text);
    void AddParagraph (const juce::String& text, bool isAction = false);
    /** The components become children of the sheet but stay the caller's. */
    void AddControlRow (const juce::String& label, const std::vector<juce::Component*>& components);
    void AddMarkupText (const juce::String& title, const juce::String& text);

    /** The primary button always (even with an empty text); the cancel button only with a
        text. A widget the skin lacks leaves that button absent. */
    void SetButtons (const juce::String& primaryText, const juce::String& cancelText);
    void SetPrimaryEnabled (bool enabled);

    /** Shown modally; deleted when dismissed, or at once without a host (the callback then
        never runs). */
    void ShowAsync (std::function<void (int)> onResult);
    /** Shown without a modal state; false without a host. */
    bool Show();
    /** Shown in a blocking modal loop; the result code (1 primary or Return, 0 cancel). */
    int ShowModal();
    void Close (int result);

    /** Lays out the blocks for the sheet's current size and answers the panel. */
    juce::Rectangle<int> LayoutContent();

    const std::vector<SHEET_BLOCK>& GetBlocks() const { return m_blocks; }
    juce::Button* GetPrimaryButton() const { return m_primary.get(); }
    juce::Button* GetCancelButton() const { return m_cancel.get(); }
    juce::Rectangle<int> GetPanel() const { return m_panel; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void buttonClicked (juce::Button* button) override;

private:
    void Append (SHEET_BLOCK block);
    float Measure (const juce::String& word, bool bold, float height) const;
    juce::Font FontOf (bool bold, float height) const;
    /** Added to the host and laid out; false without a host. */
    bool Attach();
    /** A test's answer for this showing, handed the blocks; -1 when none is queued. */
    int TakeTestAnswer() const;

    std::vector<SHEET_BLOCK> m_blocks;
    std::unique_ptr<juce::Button> m_primary, m_cancel;
    juce::Typeface::Ptr m_regular, m_bold;
    juce::Rectangle<int> m_panel;
    int m_buttonRowY = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletSheet)
};

/** The sheet's button builder: the first widget of that name in the skin's "firmletSheet"
    section, as the updater's standard button, with the text on every label and its skin
    position kept as the offset PlaceSheetButton adds. Null when the widget is missing. */
std::unique_ptr<juce::Button> CreateSheetButton (const SkinManager* skin, const juce::String& widgetName,
                                                 const juce::String& text);
/** Moves the button to the anchor plus its skin offset; nothing for null. */
void PlaceSheetButton (juce::Button* button, int x, int y);

/** Where the sheets' alert functions go when no host is usable: the framework's alert
    windows, or what a test installs. Called on the message thread only. */
class firmletAlertFallback
{
public:
    using Icon = juce::MessageBoxIconType;
    virtual ~firmletAlertFallback() = default;
    virtual void ShowMessage (Icon icon, const juce::String& title, const juce::String& message,
                              const juce::String& buttonText, juce::Component* associated) = 0;
    virtual void ShowMessageAsync (Icon icon, const juce::String& title, const juce::String& message,
                                   const juce::String& buttonText, juce::Component* associated) = 0;
    virtual bool ShowOkCancel (Icon icon, const juce::String& title, const juce::String& message,
                               const juce::String& okText, const juce::String& cancelText,
                               juce::Component* associated) = 0;

    static firmletAlertFallback& Get();
    /** Installs the fallback for the process; nullptr restores the framework's. */
    static void Install (firmletAlertFallback* fallback);
};

/*  Every message and question of the updater. On the message thread with a usable host they
    show a sheet (the blocking ones in a nested modal loop); otherwise the fallback. Called
    from another thread they post the message to the message thread (a question is then
    answered no). */
void ShowSheetMessage (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                       const juce::String& buttonText = {}, juce::Component* associated = nullptr);
void ShowSheetMessageAsync (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                            const juce::String& buttonText = {}, juce::Component* associated = nullptr);
bool ShowSheetOkCancel (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                        const juce::String& okText = {}, const juce::String& cancelText = {},
                        juce::Component* associated = nullptr);
