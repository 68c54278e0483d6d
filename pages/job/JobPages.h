#pragma once
// The job sheet's page classes. Until a slot's class is registered, the sheet builds the slot's
// minimal page.

// Installs the factory of every page class built so far in its sheet slot; call before a sheet is
// built.
void RegisterJobPages();
