#pragma once

#include "t3b/Nav.h"
#include "t3b/RemoteArt.h"
#include "t3b/TextBlock.h"

// The header's own buttons. Members of the header; message thread.
namespace t3b
{
class Nav::TabButton final : public juce::Button
{
public:
    explicit TabButton (const juce::String& label);
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
};

class Nav::BackButton final : public juce::Button
{
public:
    BackButton();
    /** "BACK" in its font: 16 bold, slightly spaced. */
    static juce::Font GetFont();
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
};

class Nav::SortBox final : public juce::Button
{
public:
    SortBox();
    bool open = false;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
};

class Nav::AccountButton final : public juce::Button
{
public:
    AccountButton();

    void SetAccount (bool signedIn, const juce::String& name, const juce::String& avatarUrl);
    /** The width the button wants: the name (at most 260) + 37, and 24 more for the chevron. */
    int GetWantedWidth() const;
    bool IsSignedIn() const { return m_signedIn; }
    const juce::String& GetName() const { return m_name; }
    const TextBlock& GetLabel() const { return m_label; }
    RemoteArt& GetAvatar() { return m_avatar; }

    bool menuOpen = false;

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    void resized() override;

private:
    void SetLabel (float width);

    RemoteArt m_avatar { RemoteArt::AVATAR };
    TextBlock m_label;
    juce::String m_name { "Sign in" };
    bool m_signedIn = false;
};
} // namespace t3b
