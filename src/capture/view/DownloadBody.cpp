/*
 * Shows a status text above a progress bar. The bar holds a reference to m_progress and polls it
 * on its own timer, so SetProgress() only has to store the value and repaint the text.
 */
#include "capture/view/DownloadBody.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/OwnText.h"

NamCaptureView::DownloadBody::DownloadBody()
{
    m_bar.setPercentageDisplay (false);
    m_bar.setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xff3b82d6));
    m_bar.setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0xfe2a2a2a));
    addAndMakeVisible (m_bar);
}

void NamCaptureView::DownloadBody::SetProgress (int done, int total, const juce::String& firstName)
{
    if (total == 1)
    {
        m_status = ncu::Utf8Literal ("Downloading \xe2\x80\x9c") + firstName
                   + ncu::Utf8Literal ("\xe2\x80\x9d from TONE3000\xe2\x80\xa6");
        // Outside 0 to 1, which makes JUCE's bar draw its indeterminate animation.
        m_progress = -1.0;
    }
    else
    {
        m_status = "Downloading " + juce::String (total) + ncu::Utf8Literal (" captures from TONE3000\xe2\x80\xa6\n")
                   + juce::String (done) + " of " + juce::String (total) + " downloaded";
        // 3 of 4 gives 0.75; a total of 0 gives an empty bar instead of a division by zero.
        m_progress = total > 0 ? (double) done / (double) total : 0.0;
    }
    repaint();
}

void NamCaptureView::DownloadBody::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xfff2f2f2));
    g.setFont (ncu::MakeFont (juce::Font::plain, 16.0f));
    // The text has the top 48 pixels, for up to two lines; the bar starts at 56 and ends at 78,
    // within kHeight.
    g.drawFittedText (m_status, 0, 0, getWidth(), 48, juce::Justification::centred, 2);
}

void NamCaptureView::DownloadBody::resized()
{
    m_bar.setBounds (0, 56, getWidth(), 22);
}
