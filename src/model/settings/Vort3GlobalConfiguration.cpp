/*
 * Hands the base class its names and colour file, then turns on the reading of presets and cabs,
 * at start-up too.
 */
#include "model/settings/Vort3GlobalConfiguration.h"

Vort3GlobalConfiguration::Vort3GlobalConfiguration() : Vort3GlobalConfiguration (Folders::FromSystem()) {}

Vort3GlobalConfiguration::Vort3GlobalConfiguration (const Folders& folders)
    : Era3GlobalConfiguration ("Vortane III", "Vortane III", "color-assignments_iii.dat", folders)
{
    m_readPresetsDefault = true;
    m_readCabsDefault = true;
    m_readPresetsAtStartup = true;
    m_readCabsAtStartup = true;
}
