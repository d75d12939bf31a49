// The component's entries in the registry.
#pragma once

namespace veyra {

// Both throw a failure. Removing what is not registered is none.
void RegisterServer();
void UnregisterServer();

}  // namespace veyra
