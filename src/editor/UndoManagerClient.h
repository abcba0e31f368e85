#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Mixin of a panel that keeps an undo history of its own. The main content finds the
    showing, focused one and runs Undo and Redo on it. Message thread. */
class UndoManagerClient
{
public:
    /** Past these units the oldest transactions go, but never below the kept count. */
    static constexpr int kMaxUnits = 30000;
    static constexpr int kTransactionsKept = 30;

    UndoManagerClient() = default;
    virtual ~UndoManagerClient() = default;

    juce::UndoManager& GetUndoManager() { return m_undoManager; }

protected:
    juce::UndoManager m_undoManager { kMaxUnits, kTransactionsKept };

private:
    JUCE_DECLARE_NON_COPYABLE (UndoManagerClient)
};
