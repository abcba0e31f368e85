/*
 * Prepares the release notes view, fills it with text from the source function and hands it to a
 * dialog window. The view and the launch options are members, so they outlast the call to Show.
 * The source and the launcher can be replaced beforehand; otherwise the defaults in Show apply.
 */
#include "app/commands/ReleaseNotesDialog.h"

#include "app/commands/ReleaseNotesView.h"
#include "core/SkinArchive.h"
#include "core/Utf8Text.h"
#include "skin/BuiltInSkin.h"

ReleaseNotesDialog::ReleaseNotesDialog() = default;

// Defined here, where ReleaseNotesView is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ReleaseNotesDialog::~ReleaseNotesDialog() = default;

void ReleaseNotesDialog::Show()
{
    if (m_view == nullptr)
        m_view = std::make_unique<ReleaseNotesView>();
    // The size must be set before the text, because SetText wraps to the view's current width.
    m_view->setSize (800, 500);
    // A failed read leaves the text empty, so the next showing tries the source again.
    if (m_view->GetText().GetText().isEmpty())
    {
        if (! m_source)
            m_source = [] {
                juce::MemoryBlock data;
                auto archive = OpenBuiltInSkinArchive();
                juce::String text;
                if (archive != nullptr && ReadArchiveEntry (*archive, "Rigwright-III-Release-Notes.txt", data))
                    DecodeUtf8 (data, text);
                return text;
            };
        m_view->SetText (m_source());
    }
    m_options.dialogTitle = "Release Notes";
    m_options.content.setNonOwned (m_view.get());
    m_options.dialogBackgroundColour = juce::Colour (0xFFD3D3D3);
    m_options.escapeKeyTriggersCloseButton = true;
    // The application draws its windows' title bars, with their close button, itself: a
    // desktop without a window manager gives a native one nothing to close it with.
    m_options.useNativeTitleBar = false;
    m_options.resizable = false;
    m_options.useBottomRightCornerResizer = false;
    m_options.componentToCentreAround = nullptr;
    if (m_launch)
        m_launch (m_options);
    else
        m_options.launchAsync();
}
