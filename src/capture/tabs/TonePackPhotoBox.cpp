/*
 * Draws a photo area and turns clicks, right clicks and single-file drops into calls to onFile and
 * onRemove. User input leaves the stored file and picture as they are: the owner answers by
 * calling SetState, which stores the new state, decodes the file and repaints. Painting then tries
 * the decoded file, the remote picture, and last a text that depends on the same state. The prompt
 * is measured in both resized and paint, so the two must use the same font and spacing.
 */
#include "capture/tabs/TonePackPhotoBox.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitFields.h"
#include "core/Dialogs.h"
#include "skin/SkinImageDecoder.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "widgets/PopupMenuSeam.h"

namespace ncu
{
namespace
{
// As the skin's own pictures: no decoder sees a side longer than this.
constexpr int kMaxPhotoSide = 8192;
// Larger files are never read: the tab refuses photos over 5 MB anyway.
constexpr juce::int64 kMaxReadBytes = 16 * 1024 * 1024;
// Not zero, because JUCE reports a menu closed without a choice as 0.
constexpr int kRemoveItem = 1;

const char* const kReplace = "Drop a new photo or click to replace it";
const char* const kPrompt = "Drop a photo of the gear";
} // namespace

TonePackPhotoBox::TonePackPhotoBox (ui::ImageLoader* loader)
    : m_tip ("Adding a photo of the gear used during capture helps document your setup and authenticate capture "
             "sources."),
      m_photos (loader)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (m_tip);
    // paint asks m_photos for the remote picture each time, so a repaint is enough to show one
    // that has changed.
    m_photos.onChange = [this] { repaint(); };
}

TonePackPhotoBox::~TonePackPhotoBox() = default;

void TonePackPhotoBox::SetState (const juce::File& file, bool showRemote, const juce::String& remoteUrl)
{
    // juce::File compares paths, so a call with the same three values costs no file access here.
    if (file == m_file && showRemote == m_showRemote && remoteUrl == m_remoteUrl)
        return;
    m_file = file;
    m_showRemote = showRemote;
    m_remoteUrl = remoteUrl;
    Decode();
    SetTip (*this, m_file.existsAsFile() ? m_file.getFileName() : juce::String());
    // Called by hand: the tip's visibility depends on the new state, and JUCE calls resized only
    // when the size changes.
    resized();
    repaint();
}

void TonePackPhotoBox::Decode()
{
    // Through the bounded PNG and JPEG readers only, whatever the file's name says: the
    // framework's other loaders trust damaged data. Anything else shows by its name.
    m_image = {};
    // The image is already cleared, so every early way out leaves it invalid, and paint then falls
    // back to the remote picture or text.
    if (! m_file.existsAsFile() || m_file.getSize() > kMaxReadBytes)
        return;
    juce::MemoryBlock bytes;
    if (m_file.loadFileAsData (bytes))
        m_image = DecodeSkinImage (bytes.getData(), bytes.getSize(), kMaxPhotoSide);
}

void TonePackPhotoBox::resized()
{
    // Puts the tip at the right end of the centred prompt row that paint draws 20 pixels wider
    // than its text. With a width of 300 and a text of 180, the row runs from 50 to 250, the text
    // ends at 230 and the tip fills 234 to 250.
    const int w16 = t3b::TextWidth (MakeFont (0, 16.0f), kPrompt);
    m_tip.setBounds ((w16 + getWidth() + 20) / 2 - 16, getHeight() / 2 - 3, 16, 16);
    m_tip.setVisible (! m_file.existsAsFile() && ! m_showRemote);
}

void TonePackPhotoBox::paint (juce::Graphics& g)
{
    // The border is 2 pixels wide and centred on this shape, so the inset of 1 keeps its outer
    // half inside the component.
    const auto r = getLocalBounds().reduced (1).toFloat();
    juce::Path shape;
    shape.addRoundedRectangle (r, 8.0f);
    g.setColour (juce::Colour (0xff161616));
    g.fillPath (shape);

    // Drawn before the picture and again after it, because the picture covers the inner half of
    // the stroke.
    auto border = [&] {
        juce::Path dashed;
        const float dashes[] = { 6.0f, 4.0f };
        juce::PathStrokeType (2.0f).createDashedStroke (dashed, shape, dashes, 2);
        g.setColour (juce::Colour (m_dragOver ? 0xffaaaaaa : 0xff666666));
        g.fillPath (dashed);
    };
    border();

    auto picture = m_image;
    // The decoded file wins. A file that could not be decoded also gives way to the remote picture
    // while m_showRemote is set.
    if (! picture.isValid() && m_showRemote)
        picture = m_photos.Get (m_remoteUrl);
    if (picture.isValid())
    {
        {
            // Limits the rounded clip to the picture; the border drawn afterwards needs the full
            // area again.
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (shape);
            t3b::DrawImageCover (g, picture, r.toNearestInt());
        }
        border();
        return;
    }

    const int m = getHeight() / 2, w = getWidth();
    const juce::Colour grey (0xff888888);
    // Reached with a file only when it gave no picture, as with WebP, which the chooser offers but
    // Decode does not read.
    if (m_file.existsAsFile())
    {
        t3b::DrawText (g, m_file.getFileName(), MakeFont (0, 15.0f), juce::Colour (0xffbbbbbb),
                       { 12, m - 22, juce::jmax (0, w - 24), 20 }, juce::Justification::centred);
        t3b::DrawText (g, kReplace, MakeFont (0, 13.0f), grey, { 0, m + 2, w, 18 }, juce::Justification::centred);
    }
    else if (m_showRemote)
    {
        t3b::DrawText (g, "Current photo on TONE3000", MakeFont (0, 15.0f), juce::Colour (0xffbbbbbb),
                       { 0, m - 22, w, 20 }, juce::Justification::centred);
        t3b::DrawText (g, kReplace, MakeFont (0, 13.0f), grey, { 0, m + 2, w, 18 }, juce::Justification::centred);
    }
    else
    {
        const int w16 = t3b::TextWidth (MakeFont (0, 16.0f), kPrompt);
        t3b::DrawText (g, "+", MakeFont (0, 44.0f), grey, { 0, m - 52, w, 44 }, juce::Justification::centred);
        t3b::DrawText (g, kPrompt, MakeFont (0, 16.0f), grey, { (w - (w16 + 20)) / 2, m - 6, w16 + 20, 20 },
                       juce::Justification::centredLeft);
        t3b::DrawText (g, "or click to browse", MakeFont (0, 13.0f), grey, { 0, m + 20, w, 18 },
                       juce::Justification::centred);
    }
}

void TonePackPhotoBox::mouseUp (const juce::MouseEvent& e)
{
    // The menu and the file chooser answer later, when the box may be gone, so their callbacks
    // hold a weak reference.
    juce::WeakReference<TonePackPhotoBox> weak (this);
    if (e.mods.isPopupMenu())
    {
        // With neither a file nor a remote photo there is nothing to remove, so no menu opens.
        if (! m_file.existsAsFile() && ! m_showRemote)
            return;
        juce::PopupMenu menu;
        menu.setLookAndFeel (&getLookAndFeel());
        menu.addItem (kRemoveItem, "Remove image");
        PopupMenuSeam::ShowAsync (menu, juce::PopupMenu::Options().withTargetComponent (this), [weak] (int chosen) {
            auto* box = weak.get();
            if (chosen == kRemoveItem && box != nullptr && box->onRemove)
                box->onRemove();
        });
        return;
    }
    // A press that turned into a drag is not a click and must not open the chooser.
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    const auto start = m_file.existsAsFile() ? m_file.getParentDirectory()
                                             : juce::File::getSpecialLocation (juce::File::userPicturesDirectory);
    Dialogs::Get().ChooseFile (false, "Choose a photo of the gear", start, "*.jpg;*.jpeg;*.png;*.webp",
                               [weak] (juce::File chosen) {
                                   auto* box = weak.get();
                                   if (box != nullptr && chosen.existsAsFile() && box->onFile)
                                       box->onFile (chosen);
                               });
}

bool TonePackPhotoBox::isInterestedInFileDrag (const juce::StringArray& files)
{
    // The file's type is not looked at here; any single file is accepted for the drop and handed
    // to onFile.
    return files.size() == 1 && isEnabled();
}

void TonePackPhotoBox::fileDragEnter (const juce::StringArray&, int, int)
{
    m_dragOver = true;
    repaint();
}

void TonePackPhotoBox::fileDragExit (const juce::StringArray&)
{
    m_dragOver = false;
    repaint();
}

void TonePackPhotoBox::filesDropped (const juce::StringArray& files, int, int)
{
    // A drop ends the drag without a fileDragExit call, so the highlight has to be cleared here as
    // well.
    m_dragOver = false;
    repaint();
    if (files.size() == 1 && onFile)
        onFile (juce::File (files[0]));
}
} // namespace ncu
