// The password values of the shipped packs, for the tools that build the packs and their
// key file. The game itself does not link this: it reads the key file (pack_passwords.h).
#pragma once

#include <vector>

#include "GAME/settings/pack_passwords.h"

namespace GAME {

// One entry per password global, in the order of PackPasswordSlots().
const std::vector<PackPassword>& DefaultPackPasswords();

} // namespace GAME
