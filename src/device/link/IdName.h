#pragma once

/** A row of an id/name table; a table ends with a row whose id is -1. */
struct ID_NAME
{
    int id;
    const char* name;
};
