#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/kit/NameEditor.h"
#include "capture/kit/Session.h"
#include "capture/kit/SuggestList.h"
#include "capture/kit/ToggleControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ncu
{
/** The Capture tab's top row: the METADATA panel (Make and Model, with the makers and the
    TONE3000 gear names offered while typing) and the NAME AUTOFILL panel (the name prefix that
    follows Make and Model until typed in, and its Reset link). It writes the three into the
    session and tells the tab. Owned by the tab, which it must be a child of (the suggestions
    open over the tab); message thread. */
class CaptureMetadataPanel final : public juce::Component
{
public:
    explicit CaptureMetadataPanel (SESSION& session);
    ~CaptureMetadataPanel() override;

    /** Make, Model or the prefix changed in the session. */
    std::function<void()> onChanged;
    /** Return in a field: the tab takes the focus. */
    std::function<void()> onReturn;
    /** The TONE3000 gear names for a query, delivered later (or never). */
    std::function<void (const juce::String& query, std::function<void (const juce::StringArray&)> done)> onSuggest;

    /** Fields without the focus take the session's texts. */
    void Refresh();
    void SetEditable (bool editable);
    void SetSignedIn (bool signedIn) { m_signedIn = signedIn; }
    /** Marks the empty Make and Model needed, flashing them when asked. */
    void MarkMissing (bool flash);
    /** A field typed into is no longer needed. */
    void ClearFilledMarks();
    bool IsMakeNeeded() const;
    bool IsModelNeeded() const;
    /** Model when Make is given, else Make. */
    void FocusMissing();
    /** Puts a suggestion into a field as the popup does, and goes on to Model. */
    void ApplySuggestion (bool forModel, const juce::String& text);

    juce::TextEditor& GetMake() { return m_make; }
    juce::TextEditor& GetModel() { return m_model; }
    NameEditor& GetPrefix() { return m_prefix; }
    FormattedText& GetResetLink() { return m_resetLink; }
    SuggestList& GetSuggestList() { return m_suggestList; }
    const juce::StringArray& GetSuggestions() const { return m_suggestions; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void OnMakeModelChanged();
    void OnPrefixEdited();
    void OnResetLink();
    void Changed();
    void StartSuggest (bool forModel);
    void Suggest (bool forModel);
    void ShowSuggestions (bool forModel, const juce::String& query, const juce::StringArray& list);

    SESSION& m_session;
    HelpTip m_metadataTip;
    juce::TextEditor m_make { "Make" }, m_model { "Model" };
    HelpTip m_autofillTip;
    NameEditor m_prefix;
    FormattedText m_resetLink;
    bool m_signedIn = false;
    int m_suggestGeneration = 0;
    SuggestList m_suggestList;
    juce::StringArray m_suggestions;
    bool m_suggestForModel = false;
    juce::Rectangle<int> m_metadataPanel, m_autofillPanel, m_metadataHeading, m_autofillHeading, m_makeLabel,
        m_modelLabel;

    JUCE_DECLARE_WEAK_REFERENCEABLE (CaptureMetadataPanel)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureMetadataPanel)
};
} // namespace ncu
