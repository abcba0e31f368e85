/*
 * Shows one model and carries its download from the click to an installed or saved file.
 * download() takes one of two paths: bytes in memory that are offered to the host's installer,
 * with saveDataToFile() as the fallback, or a file dialog first and the download after it. Both
 * ways of saving end in writeChosen(), and failures go through fail() to onError. Player changes
 * arrive in changeListenerCallback(), which rereads the whole preview state. The download and
 * dialog callbacks capture the row and pass through m_scope.
 */
#include "ui/ModelRow.h"

#include "core/Dialogs.h"
#include "core/SafeFileWrite.h"
#include "core/SaveFileChoice.h"
#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"
#include "t3k/audio/PreviewPlayer.h"
#include "ui/Kit.h"
#include "ui/ModelInstaller.h"

namespace ui
{
namespace
{
constexpr const char* kSaveTitle = "Save model";
} // namespace

// m and t are moved from here, so the body has to read the members model and tone.
ModelRow::ModelRow (t3k::Model m, t3k::Tone t, bool showDownload) : model (std::move (m)), tone (std::move (t))
{
    // Nothing in this build makes a preview player: without one the button stays hidden
    // and disabled and the row shows the idle state.
    addAndMakeVisible (previewButton);
    previewButton.setVisible (false);
    previewButton.setEnabled (false);
    previewButton.setTooltip (t3k::formatLabel (tone.format) + " tones can't be previewed");
    previewButton.onClick = [this] {
        if (auto* player = t3k::audio::PreviewPlayer::instance())
            player->play (previewKey(), {});
    };

    nameLabel.setText (model.name, juce::dontSendNotification);
    styleLabel (nameLabel, palette().text, true, juce::Justification::centredLeft, 14.0f);
    addAndMakeVisible (nameLabel);
    detailLabel.setText (detailText (model, tone), juce::dontSendNotification);
    styleLabel (detailLabel, palette().textFaint, false, juce::Justification::centredLeft, 12.0f);
    addAndMakeVisible (detailLabel);

    addChildComponent (downloadButton);
    downloadButton.setVisible (showDownload);
    downloadButton.onClick = [this] { download(); };

    // m_listening remembers that this row registered, so the destructor removes only a listener
    // that was added.
    if (auto* player = t3k::audio::PreviewPlayer::instance())
    {
        player->addChangeListener (this);
        m_listening = true;
    }
    refreshPreviewState();
}

ModelRow::~ModelRow()
{
    // The player is looked up again rather than kept as a pointer, since it may be gone before the
    // row is.
    if (m_listening)
        if (auto* player = t3k::audio::PreviewPlayer::instance())
            player->removeChangeListener (this);
}

juce::String ModelRow::detailText (const t3k::Model& m, const t3k::Tone& t)
{
    juce::StringArray parts;
    // A "custom" size is left out like an empty one: size "custom", no version and extension
    // ".nam" give just "NAM".
    if (m.size.isNotEmpty() && m.size != "custom")
        parts.add (m.size);
    if (m.architecture_version.isNotEmpty())
        parts.add ("A" + m.architecture_version);
    // The extension comes with its dot, which substring (1) drops. Without an extension the tone's
    // format label stands in, so this part is added in either case.
    const auto extension = t3k::modelFileExtension (m);
    parts.add (extension.isNotEmpty() ? extension.substring (1).toUpperCase() : t3k::formatLabel (t.format));
    return parts.joinIntoString (separator);
}

void ModelRow::fail (const juce::String& text)
{
    if (onError)
        onError (text);
}

// The button is disabled for the length of a transfer, so a second click can't start another one,
// and each answer enables it again before looking at the result, so no early return leaves it
// dead.
void ModelRow::download()
{
    // The installer is only looked for here, not kept: the host's component may have changed by
    // the time the bytes arrive, so the callback searches again.
    if (tone.format == "nam" && findModelInstaller (*this) != nullptr)
    {
        downloadButton.setEnabled (false);
        t3k::Client::instance()->downloadModelData (model, m_scope.wrap ([this] (t3k::Result<juce::MemoryBlock> result) {
            downloadButton.setEnabled (true);
            if (! result.ok())
            {
                fail (t3k::describeError (result.error, "Download"));
                return;
            }
            auto* installer = findModelInstaller (*this);
            // An installer that is missing or returns false leads to the save dialog with the
            // bytes already downloaded. They are moved only after that, as the installer needs
            // them first.
            if (installer != nullptr && installer->installModel (model, tone, *result.value))
                return;
            saveDataToFile (std::move (*result.value));
        }));
        return;
    }
    // Here the user chooses before anything is fetched, so cancelling, which gives an empty File,
    // costs no download.
    ChooseFileToSave (kSaveTitle, defaultSaveFile(), {}, m_scope.wrap ([this] (juce::File chosen) {
        if (chosen == juce::File())
            return;
        downloadButton.setEnabled (false);
        // The inner callback is wrapped on its own, because the outer wrapper covers only the
        // dialog's answer. chosen is captured by value since the outer call has returned by then.
        t3k::Client::instance()->downloadModelFile (model, m_scope.wrap ([this, chosen] (t3k::Result<juce::File> result) {
            downloadButton.setEnabled (true);
            if (! result.ok())
            {
                fail (t3k::describeError (result.error, "Download"));
                return;
            }
            juce::MemoryBlock bytes;
            if (! result.value->loadFileAsData (bytes))
            {
                fail ("Could not write " + chosen.getFullPathName());
                return;
            }
            writeChosen (chosen, bytes);
        }));
    }));
}

void ModelRow::saveDataToFile (juce::MemoryBlock data)
{
    // The bytes move into the callback because the dialog can answer after this method has
    // returned. Cancelling drops them without an error.
    ChooseFileToSave (kSaveTitle, defaultSaveFile(), {}, m_scope.wrap ([this, data = std::move (data)] (juce::File chosen) {
        if (chosen != juce::File())
            writeChosen (chosen, data);
    }));
}

void ModelRow::writeChosen (const juce::File& file, const juce::MemoryBlock& data)
{
    // Through a temporary file: a failed write keeps what the user had there.
    if (ReplaceFileSafely (file, data).failed())
        fail ("Could not write " + file.getFullPathName());
}

juce::File ModelRow::defaultSaveFile() const
{
    // Dots and slashes are not in the list, so the name can't point into another folder through
    // getChildFile(): "Amp 1.5/Clean" becomes "Amp 15Clean". Letters with accents go as well.
    const juce::String allowed ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_ ");
    auto name = model.name.retainCharacters (allowed);
    // A name of nothing but removed characters would leave a hidden ".nam".
    if (name.trim().isEmpty())
        name = "model";
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile (name + t3k::modelFileExtension (model));
}

void ModelRow::refreshPreviewState()
{
    auto* player = t3k::audio::PreviewPlayer::instance();
    const auto key = previewKey();
    const bool current = player != nullptr && player->getErrorId() == key;
    previewButton.setButtonText (juce::String::charToString (current && player->isPlaying() ? Icon::pause : Icon::play));
    // Without a notification, since a toggle that sends one would run onClick and call play().
    previewButton.setToggleState (current && player->isPlaying(), juce::dontSendNotification);
    progress = 0.0;
    // This method runs on every change the player reports, so the last error text is kept and the
    // same one isn't passed on again each time.
    if (current && player->getError().isNotEmpty() && player->getError() != m_lastError)
    {
        m_lastError = player->getError();
        fail (m_lastError);
    }
    repaint();
}

void ModelRow::changeListenerCallback (juce::ChangeBroadcaster*)
{
    refreshPreviewState();
}

void ModelRow::paint (juce::Graphics& g)
{
    const auto& p = palette();
    // Half a pixel in on each side puts the 1-pixel border on whole pixels: at width 100 the card
    // runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    const juce::Rectangle<float> card (0.5f, 0.5f, (float) juce::jmax (0, getWidth() - 1), (float) juce::jmax (0, getHeight() - 1));
    g.setColour (p.surface);
    g.fillRoundedRectangle (card, 8.0f);
    g.setColour (p.border);
    g.drawRoundedRectangle (card, 8.0f, 1.0f);
    if (progress > 0.0)
    {
        // The bar lies along the bottom edge, 12 pixels in on both sides. At width 300 the track
        // is 276, and a progress of 0.25 fills 69 of it.
        const float h = (float) juce::jmax (0, juce::jmin (3, getHeight()));
        const float track = (float) juce::jmax (0, getWidth() - 24);
        const juce::Rectangle<float> bar (12.0f, (float) getHeight() - h, track, h);
        g.setColour (p.raised);
        g.fillRoundedRectangle (bar, 1.5f);
        g.setColour (p.accent);
        g.fillRoundedRectangle (bar.withWidth (juce::jmax (0.0f, track * (float) progress)), 1.5f);
    }
}

void ModelRow::resized()
{
    // Visible buttons take their room first and the labels get the rest: at width 300, 276 remain
    // after the margins, and Download with its gap leaves 168. Visibility is read here, so showing
    // or hiding a button later needs another resized().
    auto area = getLocalBounds().reduced (12, 10);
    auto cut = [&area] (int width, bool fromLeft) {
        const int w = juce::jmin (width, area.getWidth());
        return fromLeft ? area.removeFromLeft (w) : area.removeFromRight (w);
    };
    if (previewButton.isVisible())
    {
        previewButton.setBounds (cut (36, true).withSizeKeepingCentre (36, 36));
        cut (12, true);
    }
    if (downloadButton.isVisible())
    {
        downloadButton.setBounds (cut (96, false).withSizeKeepingCentre (96, 30));
        cut (12, false);
    }
    nameLabel.setBounds (area.removeFromTop (juce::jmin (18, area.getHeight())));
    detailLabel.setBounds (area);
}
} // namespace ui
