#pragma once

#include "device/emulator/Vort3Emulator.h"

/*  The emulator's answers to the routing grid's edits, over the plain grid answers:
    - Block Connect (53): 1 joins the two cells, 2 cuts them (0 cuts too, as older
      callers send it), anything else is refused;
    - Move Block (54): the value is a move code, one step per message from the selected
      cell, the selection following: 0/1 the block one cell left/right, 2/3 up/down (a
      block already there trades places), 4/5 the cell's whole column left/right, 6/7 its
      row up/down; moved columns and rows lose their cables; a step off the grid is refused;
    - Insert Block (50): refused with RESULT_NO_CPU when the preset's blocks and the new
      one would cost more than the CPU budget; shunts (1024-1087) are placed in an empty
      selected cell, and the insert type of shunts (56) gives the lowest one not placed.
    Called by InstallVort3EmulatorAnswers after the grid answers it wraps. */
void InstallVort3EmulatorGridEditing (Vort3Emulator& emulator);

/** What a block of that effect type costs of the CPU budget, in percent. */
int GetVort3EmulatorCpuCost (int effectType);

/** The CPU the current preset's blocks take, in percent. */
int GetVort3EmulatorCpuLoad (const VORT3_EMULATOR_STATE& state);
