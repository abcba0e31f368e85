#pragma once

#include "footctl/PedlPageDlg.h"
#include "model/catalogue/VEXLEffectParam.h"

#include "support/BlockEditorParts.h"
#include "support/EmulatorDefinitions.h"
#include "support/PanelRig.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/** Takes the dialog's replies until the condition holds; a loaded machine may take its time. */
inline bool PumpDialog (Vort3ComponentComm& dialog, const std::function<bool()>& condition)
{
    return WaitFor ([&] {
        dialog.ProcessReplies();
        return condition();
    }, 60000);
}

/** The dialog over the built-in skin and layouts, a device manager whose firmware the
    test sets, and the emulated device behind a running transport on the manual clock. */
template <typename DIALOG>
struct PedlDialogRig
{
    /** `definitions`: the emulator's definitions and value names of these parameters are
        in the catalogue, as the device manager reads them on connecting, and the
        drop-downs list them as in the application. */
    explicit PedlDialogRig (uint32_t major = 19, uint32_t minor = 2, bool known = true,
                            std::initializer_list<std::pair<uint16_t, uint16_t>> definitions = {})
    {
        SetFirmware (major, minor, known);
        rig.config.UpdatePollIntervals();
        PedlPageDlg::SERVICES services;
        services.editor = parts.services;
        services.editor.deviceManager = &dm;
        if (definitions.size() > 0)
        {
            for (const auto& [block, param] : definitions)
                AddEmulatorDefinition (rig.effects, block, param);
            listControls = parts.MakeControls (rig.effects, rig.config, &dm);
            services.editor.controls = listControls.get();
        }
        services.comm = rig.Services();
        dialog = std::make_unique<DIALOG> (services);
        dialog->setVisible (false);
    }

    ~PedlDialogRig()
    {
        dialog->CloseDialog();
        dialog.reset();
    }

    void SetFirmware (uint32_t major, uint32_t minor, bool known = true)
    {
        DEVICE_INFO info;
        info.model = 0x10;
        info.major = major;
        info.minor = minor;
        dm.m_identity.SetVersion (info, known);
    }

    std::vector<int> BuiltParams() const
    {
        std::vector<int> out;
        for (const auto& c : dialog->GetControls())
            if (c->GetParamId() != 0xFFFF)
                out.push_back (c->GetParamId());
        return out;
    }

    /** Requests of the action to the parameter since the mark. */
    int Asked (int effectId, int paramId, size_t since = 0, int action = 26) const
    {
        const auto all = rig.Received (action);
        return (int) std::count_if (all.begin() + (long) std::min (since, all.size()), all.end(),
                                    [&] (const PARAM_MESSAGE& m) { return m.effectId == effectId && m.paramId == paramId; });
    }

    bool Pump (const std::function<bool()>& condition) { return PumpDialog (*dialog, condition); }

    PanelRig rig;
    BlockEditorParts parts { rig.effects, rig.config };
    ScriptedTransport scripted;
    TestDeviceManager dm { &scripted };
    std::unique_ptr<Vort3ControlManager> listControls;
    std::unique_ptr<DIALOG> dialog;
};

