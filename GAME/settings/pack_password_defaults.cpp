// Values of the shipped packs' passwords; linked by the asset generator and the tests only.
#include "GAME/settings/pack_password_defaults.h"

namespace GAME {

const std::vector<PackPassword>& DefaultPackPasswords()
{
    static const std::vector<PackPassword> values = {
        {"C_PAS_LOADING", "kelp7"}, {"C_PAS_MENY", "kelp7"},    {"C_PAS_BOOK", "kelp7"},
        {"C_PAS_LEVEL", "kelp7"},   {"C_PAS_POCKET", "kelp7"},  {"C_PAS_GUI", "kelp7"},
        {"C_PAS_TROFEI", "kelp7"},  {"C_PAS_EFFECTS", "kelp7"}, {"C_PAS_FONTS", "kelp7"},
        {"C_PAS_IMAGE", "kelp7"},   {"C_PAS_MUSIC", "fjord.wav"}, {"C_PAS_EDITION", "kelp7"},
    };
    return values;
}

} // namespace GAME
