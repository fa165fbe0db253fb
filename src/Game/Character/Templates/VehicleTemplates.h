#pragma once

namespace fizz {

// Registers the part of every vehicle costume under its address.
void RegisterVehicleTemplates();

} // namespace fizz
