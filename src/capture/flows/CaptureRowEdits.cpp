/*
 * Guards the edits of a capture row: each method checks the row, asks the rules for a question,
 * and stores the edit either at once or from the dialog's confirm callback. Those callbacks may
 * run much later, so they test the shared alive flag before touching any member and look the row
 * index up again. The outcome reaches the tab through one of three callbacks.
 */
#include "capture/flows/CaptureRowEdits.h"

#include "capture/flows/CaptureRunFlow.h"
#include "capture/tabs/CapturePageFlow.h"

namespace ncu
{
void CaptureRowEdits::Edited()
{
    if (onEdited)
        onEdited();
}

void CaptureRowEdits::Delete (int row)
{
    if (m_run.IsBusy() || ! RowExists (row))
        return;
    auto alive = m_alive;
    m_dialogs.ShowConfirm ("DELETE CAPTURE", m_rules.GetDeleteQuestion (row), "Delete",
                           [this, alive, row] {
                               if (! *alive)
                                   return;
                               // Playback of this row ends before its data goes.
                               if (m_run.GetState() == CaptureRunFlow::PLAYING && m_run.GetActiveRow() == row)
                                   m_run.Stop();
                               // Checked after the stop, whose end callback can run at once and
                               // change things.
                               if (! RowExists (row))
                                   return;
                               // Deleting shifts the rows below, so the active index goes through
                               // the rules and back to the run.
                               int active = m_run.GetActiveRow();
                               m_rules.Delete (row, active);
                               m_run.SetActiveRow (active);
                               if (onDeleted)
                                   onDeleted();
                           },
                           [] {});
}

void CaptureRowEdits::ConfirmEdit (const juce::String& title, const juce::String& question, const juce::String& label,
                                   std::function<void()> edit)
{
    // An empty question means there is nothing to confirm.
    if (question.isEmpty())
    {
        edit();
        return;
    }
    auto alive = m_alive;
    // Cancel reports too, so that a field still showing the typed text returns to the stored
    // value.
    m_dialogs.ShowConfirm (title, question, label, std::move (edit), [this, alive] {
        if (*alive && onUnchanged)
            onUnchanged();
    });
}

void CaptureRowEdits::Rename (int row, const juce::String& text)
{
    if (! RowExists (row))
        return;
    // Compared without outer spaces: " Lead " typed over "Lead" asks nothing and stores nothing.
    const auto typed = text.trim();
    if (typed == m_session.CaptureName (row))
    {
        if (onUnchanged)
            onUnchanged();
        return;
    }
    auto alive = m_alive;
    ConfirmEdit ("RENAME CAPTURE", m_rules.GetRenameQuestion (row, typed), "Rename", [this, alive, row, typed] {
        if (! *alive || ! RowExists (row))
            return;
        m_rules.Rename (row, typed);
        Edited();
    });
}

void CaptureRowEdits::SetToneType (int row, const juce::String& code)
{
    if (! RowExists (row))
        return;
    auto alive = m_alive;
    ConfirmEdit ("CHANGE TONE TYPE", m_rules.GetToneTypeQuestion (row, code), "Change", [this, alive, row, code] {
        if (! *alive || ! RowExists (row))
            return;
        m_session.captures[(size_t) row].toneType = code;
        Edited();
    });
}

void CaptureRowEdits::OnMenu (int row, int choice)
{
    if (! RowExists (row))
        return;
    // Any other choice, or a copy that reports false, returns before Edited, so no change is
    // announced.
    if (choice == CLEAR_ALL)
        m_rules.ClearMetadata (row);
    else if (choice != COPY_FROM_ABOVE || ! m_rules.CopyFromRowAbove (row))
        return;
    Edited();
}
} // namespace ncu
