#pragma once

#include "widgets/VexlScrollableListCtrl.h"

// Shared by the VexlScrollableListCtrl*.cpp files only: the list builds it, its layout triggers it.
class VexlScrollableListCtrl::ColumnLayoutUpdater final : public juce::AsyncUpdater
{
public:
    explicit ColumnLayoutUpdater (VexlScrollableListCtrl& list) : m_list (list) {}
    ~ColumnLayoutUpdater() override { cancelPendingUpdate(); }
    void handleAsyncUpdate() override
    {
        m_list.AutoLayoutColumns();
        m_list.ScrollToCell (m_list.GetCell (m_list.m_revealAfterLayout));
        m_list.m_revealAfterLayout = -1;
    }

private:
    VexlScrollableListCtrl& m_list;
};
