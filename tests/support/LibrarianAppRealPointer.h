#pragma once

#include "app/MainAppWindow.h"
#include "app/panels/RackholdInSlot.h"
#include "librarian/RackholdDialog.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

/** The base of the walks over the librarian: the running application on the emulated
    device, and the librarian as the Tools menu opens it. */
struct LibrarianAppRealPointer : EditorAppRealPointer
{
    using EditorAppRealPointer::EditorAppRealPointer;

    RackholdDialog& Librarian()
    {
        auto* slot = dynamic_cast<RackholdInSlot*> (window->GetContent()->GetPanels().librarian.get());
        EXPECT_NE (slot, nullptr);
        return *slot->GetDialog();
    }
};
