#pragma once
// The colour pages' classes. Until a slot's class is registered, the sheet builds the slot's minimal
// page.

// Installs the factory of every colour page class built so far in its sheet slot; call before a sheet
// is built, beside RegisterJobPages.
void RegisterColorPages();
