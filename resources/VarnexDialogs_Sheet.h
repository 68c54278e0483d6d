#pragma once
// The dialog templates of the option sheet's pages (module "HV_Varnex"): id, caption and size. A page
// whose controls have not been built yet shows its template empty; a page that gets its controls
// replaces its template here.

namespace varnex {

// Registers every page template. Safe to call again. A page with controls of its own keeps its
// template, texts and pictures in resources/VarnexPages_<Page>, registered by its one function
// Register<Page>PageResources(), which this calls.
void RegisterSheetPageTemplates();

} // namespace varnex
