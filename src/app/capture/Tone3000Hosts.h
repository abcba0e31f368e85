#pragma once

class GlobalConfiguration;

/** Points the process's TONE3000 service at the hosts the settings name, before a TONE3000
    window makes its client; settings that name none leave the service in force (the
    built-in one, or a test's). Only while no client exists: a client keeps the host it was
    made with. Message thread. */
void UseTone3000Hosts (const GlobalConfiguration* settings);
