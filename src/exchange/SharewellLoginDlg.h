#pragma once

#include "exchange/flows/SharewellRequester.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <memory>
#include <vector>

class GlobalConfiguration;
class SkinManager;
class VEXLToggleButton;

/** One entry of the account's list; copied with the account, read by nobody. */
struct SHAREWELL_ACCOUNT_ENTRY
{
    juce::String a, b, c, d;
};

/** The account an owner hands to the sign-in dialog, which keeps its own copy. */
struct SHAREWELL_ACCOUNT
{
    juce::String userName;
    bool stayLoggedIn = false;
    bool stayLoggedInAtStart = false;
    juce::String secondName, thirdText;
    juce::int64 number = 0;
    std::vector<SHAREWELL_ACCOUNT_ENTRY> entries;
};

enum SHAREWELL_LAYOUT
{
    SHAREWELL_LAYOUT_SIGN_IN = 0,
    SHAREWELL_LAYOUT_REMINDER = 1,
    SHAREWELL_LAYOUT_SIGN_UP = 2,
};

enum SHAREWELL_DIALOG_RESULT
{
    SHAREWELL_RESULT_NONE = 0,
    SHAREWELL_RESULT_SHOWN = 1,
    SHAREWELL_RESULT_CANCELLED = 2,
    SHAREWELL_RESULT_ACCEPTED = 3,
};

/** The exchange's sign-in overlay: one of three layouts at a time (sign in, password
    reminder, sign up), each built from its skin section when shown and deleted when left.
    Sign In posts the login form to the sign-in host on a worker thread and changes nothing
    on its answer; the owner listens for the result. Nothing in the editor opens it yet.
    Message thread only. */
class SharewellLoginDlg : public juce::Component,
                          public VEXLResizableComponent,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster,
                          public juce::Button::Listener,
                          private juce::AsyncUpdater
{
public:
    static constexpr const char* kLoginPath = "/rigwright/login.php";
    static constexpr const char* kSearchPath = "/rigwright/search.php";
    static constexpr juce::uint32 kWarningColour = 0xFFFF0000;

    SharewellLoginDlg (const SkinManager* skin, GlobalConfiguration* settings);
    ~SharewellLoginDlg() override;

    virtual void ShowDialog (const SHAREWELL_ACCOUNT& account, int layout);
    virtual void SetLayout (int layout);
    void CloseDialog (bool accepted);
    int GetResult() const;
    void SignIn();
    void SubmitSignUp();

    int GetLayout() const { return m_layout; }
    const SHAREWELL_ACCOUNT& GetAccount() const { return m_account; }
    /** A widget of the current layout by its skin name, or null. */
    juce::Component* FindWidget (const juce::String& name) const;
    juce::TextEditor* FindEditor (const juce::String& name) const;
    VEXLToggleButton* FindToggle (const juce::String& name) const;
    int GetWidgetCount() const { return (int) m_widgets.size(); }
    /** Requests posted and not yet answered. */
    bool IsBusy() const { return m_requester.IsBusy(); }
    void SetRequestTimeoutMs (int ms) { m_timeoutMs = ms; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;

protected:
    /** The import variant: one layout, its own section, no account and a test search. */
    SharewellLoginDlg (const SkinManager* skin, GlobalConfiguration* settings, bool importVariant);

private:
    struct LOOK
    {
        juce::Rectangle<int> background, dialog, header, lowerHeader;
        juce::Colour backgroundColour { 0xFF000000 }, dialogColour { 0xFF808080 }, headerColour { 0xFF0000FF };
        int headerHeight = 0;
    };

    void BuildLayout (int layout);
    void ClearLayout();
    void ReadWidget (const juce::XmlElement& e, juce::Point<int> origin);
    void SwitchTo (int layout);
    void ResetSignUpHighlights();
    void Highlight (const juce::String& labelName);
    juce::String TextOf (const juce::String& editorName) const;
    void Post (const juce::String& path, const juce::String& body);
    void handleAsyncUpdate() override;
    static const char* SectionOf (int layout, bool importVariant);

    const SkinManager* m_skin;
    GlobalConfiguration* m_settings;
    const bool m_import;
    int m_timeoutMs = 15000;
    SHAREWELL_ACCOUNT m_account;
    int m_layout = SHAREWELL_LAYOUT_SIGN_IN;
    int m_pendingLayout = -1;
    mutable juce::CriticalSection m_resultLock;
    int m_result = SHAREWELL_RESULT_NONE;
    LOOK m_look;
    std::map<juce::String, juce::Colour> m_normalColours;
    juce::uint32 m_acceptNormalColour = 0;
    std::map<juce::String, std::unique_ptr<juce::Component>> m_widgets;
    SharewellRequester m_requester;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellLoginDlg)
};

/** The older, smaller sign-in: the sign-in layout only, whose Sign In also runs a test
    search. Message thread only. */
class SharewellImportDlg final : public SharewellLoginDlg
{
public:
    SharewellImportDlg (const SkinManager* skin, GlobalConfiguration* settings)
        : SharewellLoginDlg (skin, settings, true)
    {
    }
};
