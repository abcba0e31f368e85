/*
 * Opens a single file dropped on the strip while connected, and hands preset dumps to m_saving,
 * whose results are shown in a bubble. During a drag, m_dragOver and m_dropRect describe the
 * highlight and the readouts are disabled; fileDragExit undoes this, for a drop as well.
 */
#include "editor/block/ControlUnitContent.h"

#include "editor/CommandInvoker.h"
#include "widgets/VEXLPaintedButton.h"

// File drops --------------------------------------------------------------------------

bool ControlUnitContent::isInterestedInFileDrag (const juce::StringArray& files)
{
    return m_connected && files.size() == 1;
}

void ControlUnitContent::fileDragEnter (const juce::StringArray&, int, int)
{
    if (! m_connected)
        return;
    // The drop area is the smallest rectangle around both fields, leaving out one under a pixel
    // wide or high. Fields at x 0 to 100 and 120 to 200 give an area from 0 to 200, gap included.
    juce::Rectangle<int> area;
    for (const auto* f : { &m_fieldPreset, &m_fieldScene })
    {
        if (f->bounds.getWidth() < 1.0f || f->bounds.getHeight() < 1.0f)
            continue;
        const auto r = f->bounds.toNearestInt();
        area = area.isEmpty() ? r : area.getUnion (r);
    }
    m_dropRect = area;
    m_dragOver = true;
    SetReadoutsEnabled (false);
    repaint();
}

void ControlUnitContent::fileDragExit (const juce::StringArray&)
{
    m_dragOver = false;
    SetReadoutsEnabled (true);
    repaint();
}

void ControlUnitContent::filesDropped (const juce::StringArray& files, int, int)
{
    if (files.size() == 1 && m_connected && m_services.editor.commands != nullptr)
        m_services.editor.commands->OpenFile (juce::File (files[0]), true);
    // A drop ends the drag without a separate exit call, so the highlight and readouts are
    // restored here whether or not a file was opened.
    fileDragExit (files);
}

// Preset files ------------------------------------------------------------------------

void ControlUnitContent::ShowBubble (const juce::String& text, juce::Component* target)
{
    if (target == nullptr || m_bubble == nullptr)
        return;
    juce::AttributedString shown;
    shown.append (text, m_bubbleFont, m_bubbleText);
    shown.setJustification (juce::Justification::centred);
    m_bubble->setColour (juce::BubbleComponent::backgroundColourId, m_bubbleBackground);
    // The last argument keeps the bubble from deleting itself after use, which m_bubble's
    // ownership requires; the one before it lets a click dismiss it early.
    m_bubble->showAt (target, shown, m_bubbleMs, true, false);
}

OpCompletion ControlUnitContent::PresetFileWriter (int kind) { return m_saving.Writer (kind); }

void ControlUnitContent::SaveSnapshotFile (const juce::MemoryBlock& dump) { m_saving.SaveSnapshot (dump); }

void ControlUnitContent::ShowSnapshotSaved() { ShowBubble (m_saving.Text (41), m_buttons[kSnapshot].get()); }

void ControlUnitContent::SavePresetFileAs (bool asTemplate, const juce::MemoryBlock& dump)
{
    m_saving.SaveAs (asTemplate, dump);
}
