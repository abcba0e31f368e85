#pragma once

#include "editor/block/PerformCtrl.h"
#include "skin/SkinManager.h"
#include "support/BlockEditorParts.h"
#include "support/PanelRig.h"

#include <memory>
#include <tuple>
#include <vector>

/** A slot's content as tests write it. */
inline PERFORM_SLOT MakePerformSlot (int kind, int blockId, int paramId, const juce::String& label1,
                                     const juce::String& label2, uint32_t slot = 0, bool global = false)
{
    PERFORM_SLOT s;
    s.slot = slot;
    s.global = global;
    s.controlKind = kind;
    s.blockId = blockId;
    s.paramId = paramId;
    s.blockName = label1;
    s.paramName = label2;
    return s;
}

/** Performance cells on the built-in skin whose requests go to the emulator. */
struct PerformRig
{
    using Write = std::tuple<int, int, int>; // block, parameter, value

    PerformRig()
    {
        panels.config.UpdatePollIntervals();
        services = parts.services;
        auto* xml = parts.skin.GetSkinXml();
        PerformCtrl::ReadSkinProperties (&parts.skin, xml != nullptr ? xml->getChildByName ("PerformCtrl") : nullptr,
                                         &cellProperties);
    }

    std::unique_ptr<PerformCtrl> MakeCell (int slot, bool global)
    {
        auto cell = std::make_unique<PerformCtrl> (services, panels.Services());
        cell->ApplyProperties (cellProperties);
        cell->SetSlot (slot, global);
        cell->setSize (cellProperties.bounds.getWidth(), cellProperties.bounds.getHeight());
        return cell;
    }

    /** The action-9 writes the emulator took since the last call, in order. */
    std::vector<Write> TakeWrites()
    {
        WaitForTraffic();
        std::vector<Write> out;
        for (const auto& m : panels.Received (9))
            out.emplace_back ((int) m.effectId, (int) m.paramId, (int) PanelRig::FloatOf (m));
        panels.rig.emulator.ClearRecords();
        return out;
    }

    /** Until the transport has sent everything queued and the emulator answered it. */
    void WaitForTraffic()
    {
        WaitFor ([this] { return panels.rig.transport.IsIdle(); });
        panels.rig.emulator.WaitUntilIdle (5000);
    }

    /** Reads the slot and pumps until every item answered once more. */
    bool ReadSlot (PerformCtrl& cell)
    {
        const int before = cell.GetItem (PerformSlotLayout::kLabel2).replyCount;
        cell.RequestSlot (true);
        return PanelRig::PumpUntil (cell, [&] {
            return cell.GetItem (PerformSlotLayout::kLabel2).replyCount > before;
        });
    }

    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    EditorServices services;
    PerformCtrl::PROPERTIES cellProperties;
};
